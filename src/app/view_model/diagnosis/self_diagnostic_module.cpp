/*
 * Runs the evaluation step of the HDMI self-diagnosis on a singleton module. A capture's raw bytes
 * are decoded as UTF-8, cleaned, merged into the log kept across runs and parsed into statuses.
 * failIdListFor turns these, the selector and the HDMI firmware version into the ordered fail
 * list, which the failure pages walk by _failIndex. The module also ends an overlong capture and
 * tells whether the link dropped before any bytes came. It shows at most one notice when a capture
 * gives nothing to judge.
 */
#include "view_model/diagnosis/self_diagnostic_module.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "core/logger.h"
#include "core/snack_bar_host.h"
#include "diagnostic/device_log_text.h"
#include "model/drivers/tavrion_device.h"
#include "model/managers/device_log_capture.h"
#include "model/utils/firmware_version.h"
#include "services/global_state_manager.h"
#include "view_model/self_diagnostic_capture_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

const BilingualText kCaptureAbortedNotice{
    "The transmitter connection could not be confirmed. The diagnostic will be aborted. Please check the "
    "transmitter connection.",
    "送信機の接続が確認できませんでした。診断を中止します。送信機の接続を確認してください。"};

const BilingualText kCaptureCutNotice{
    "The transmitter was disconnected before its log could be read. Please check the transmitter connection "
    "and run the diagnostic again.",
    "ログを読み込む前に送信機の接続が切れました。送信機の接続を確認して、もう一度診断を行ってください。"};

// The set answered every request and ended its log without one line to judge.
const BilingualText kCaptureEmptyNotice{
    "No log to diagnose came from the transmitter. Please run the diagnostic again.",
    "送信機から診断できるログが届きませんでした。もう一度診断を行ってください。"};

constexpr std::chrono::seconds kNoticeDuration{5};

// Why a capture brought nothing to judge, as its end tells it.
[[nodiscard]] const BilingualText& emptyCaptureNotice(std::optional<MemoryDiagnosticEndReason> reason) {
    // When no end reason is recorded, the capture reads as a device error and gets the aborted
    // notice.
    switch (reason.value_or(MemoryDiagnosticEndReason::deviceError)) {
        case MemoryDiagnosticEndReason::disconnected: return kCaptureCutNotice;
        case MemoryDiagnosticEndReason::deviceError:
        case MemoryDiagnosticEndReason::canceled: return kCaptureAbortedNotice;
        case MemoryDiagnosticEndReason::success:
        case MemoryDiagnosticEndReason::memoryLimit:
        case MemoryDiagnosticEndReason::timeout: return kCaptureEmptyNotice;
    }
    // Reached only for a value outside the enumeration.
    return kCaptureAbortedNotice;
}

// The first HDMI firmware whose hot-plug handling the cable check can judge; the version is hexadecimal.
constexpr std::uint64_t kHotPlugFixedHdmiFirmware = 0x10379037;

[[nodiscard]] bool hdmiFirmwareBeforeHotPlugFix(const QString& txHdmiVersion) {
    // A version that does not parse counts as 0, so it is treated as older than the fix.
    return firmwareVersionValue(TargetType::txhdmi, txHdmiVersion).value_or(0) < kHotPlugFixedHdmiFirmware;
}

}  // namespace

QList<SelfDiagnosticId> failIdListFor(const SelfDiagnosticStatuses& s, SelectorFlags flags,
                                      const QString& txHdmiVersion) {
    using Id = SelfDiagnosticId;
    QList<Id> list;
    // Each id is listed once, in order of its first failure, and a repeat is ignored.
    const auto add = [&list](bool failed, Id id) {
        if (failed && !list.contains(id)) list.append(id);
    };
    // Rows that test for false pass over an unknown finding.
    add(s.hdmiTx.ok == false, Id::hdmiAvOut);
    add(s.deviceTopology.ok == false, Id::hdmiTopology);
    add(s.cecLogicalAddress.ok == false, Id::hdmiLogical);
    // Unlike the rows tested for false, an unknown hot-plug finding counts as a failure here. The
    // firmware version picks which id reports it.
    add(s.hpdSequence.ok != true,
        hdmiFirmwareBeforeHotPlugFix(txHdmiVersion) ? Id::recommendFirmwareUpdate : Id::cecComm);
    add(s.tvHdmiLinkage.ok == false, Id::tvHdmiLinkage);
    add(s.arcConnection.ok == false, Id::arcConnection);
    add(s.arcPcm.ok == false, Id::arcPcm);
    // Only a mode known to be TV fails, and only while the HDMI or TV input is selected.
    add((flags.isHdmi || flags.isTv) && s.tvTheaterMode.isTvMode == true, Id::tvTheaterMode);
    add(flags.isTv && !s.soundInput.ok, Id::audioInputTV);
    // D02 is appended after the TV checks, so the list's order differs from D-number order.
    add(s.hdmiRx.ok == false, Id::hdmiAvIn);
    add(flags.isHdmi && !s.soundInput.ok, Id::audioInputHDMI);
    // Success closes every list, so a run with no failures yields [success] alone.
    list.append(Id::success);
    return list;
}

SelfDiagnosticModule& SelfDiagnosticModule::instance() {
    return AppContext::current().single<SelfDiagnosticModule>();
}

SelfDiagnosticStatuses SelfDiagnosticModule::_collectDiagnosticStatuses() {
    // A stateless decoder decodes each capture on its own, carrying no partial sequence from an
    // earlier call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString capture = utf8.decode(selfDiagnosticCaptureProvider().state().rawBytes);
    // The parsers below read the whole accumulated log, not just this capture.
    _accumulatedLog = appendWithoutDuplication(_accumulatedLog, sanitizeDiagnosticText(capture));
    // Sound input counts as present whenever the view model's current audio channel is known.
    const bool soundInput =
        zebControlViewModelProvider().state().currentAudioChannel() != AudioChannel::unknown;
    return runSelfDiagnosticParsers(_accumulatedLog, soundInput);
}

SelectorFlags SelfDiagnosticModule::_getSelectorFlags() {
    const Selector selector = zebControlViewModelProvider().state().selector();
    // Both flags are false for the USB and Bluetooth inputs.
    return {selector == Selector::hdmi, selector == Selector::tv};
}

bool SelfDiagnosticModule::_hasValidFailIndex() const {
    return _failIndex >= 0 && _failIndex < _failIdList.size();
}

SelfDiagnosticId SelfDiagnosticModule::_currentFailIdOr() const {
    return _hasValidFailIndex() ? _failIdList[_failIndex] : SelfDiagnosticId::success;
}

bool SelfDiagnosticModule::evaluateCapture() {
    const SelfDiagnosticStatuses statuses = _collectDiagnosticStatuses();
    const SelectorFlags flags = _getSelectorFlags();
    // With the debug display on, a list holding anything besides success is taken as set by hand
    // in the editor. It is kept and only its index resets. Statuses are still collected first, so
    // the log grows anyway.
    const bool handMade = globalState().diagnosticDebugDisplay &&
                          std::any_of(_failIdList.begin(), _failIdList.end(),
                                      [](SelfDiagnosticId id) { return id != SelfDiagnosticId::success; });
    if (handMade) {
        _failIndex = 0;
        return true;
    }
    // An empty log aborts only when the detail route follows; any other route gets a list built
    // from the empty log's statuses.
    if (_accumulatedLog.isEmpty() && _routeAfterCapture == QLatin1String(kSelfDiagnosticDetailRoute)) {
        logger().info(QStringLiteral("Self diagnostic: no device log to judge, aborting."));
        return false;
    }
    // The index goes back to 0 so the walk starts at the first failure of the new list.
    _failIdList = failIdListFor(statuses, flags, zebControlViewModelProvider().state().txHdmiVersion());
    _failIndex = 0;
    return true;
}

QString SelfDiagnosticModule::takeRouteAfterCapture() {
    // Returns the stored route and puts the detail route back in its place, so a route set for one
    // capture is used once.
    return std::exchange(_routeAfterCapture, QString::fromLatin1(kSelfDiagnosticDetailRoute));
}

void SelfDiagnosticModule::endCaptureOnTimeout() {
    SelfDiagnosticCaptureNotifier& capture = selfDiagnosticCaptureProvider();
    // An end already recorded wins, and a timeout never overwrites it.
    if (capture.state().endReason) return;
    const auto& link = zebControlViewModelProvider().state().tavrionDevice();
    // The device is told to stop only when a link exists and its log capture is still running.
    if (link && link->deviceLog().captureActive()) link->finishMemoryDiagnostic(MemoryDiagnosticEndReason::timeout);
    // The link's end reaches the state through the view model; should it not, the step still ends.
    capture.setFinished(QByteArray(), MemoryDiagnosticEndReason::timeout);
}

bool SelfDiagnosticModule::captureCutBeforeAnyLog() {
    const SelfDiagnosticCaptureState& capture = selfDiagnosticCaptureProvider().state();
    // Only a disconnect that left no bytes at all counts; a disconnect after some bytes does not.
    return capture.endReason == MemoryDiagnosticEndReason::disconnected && capture.rawBytes.isEmpty();
}

void SelfDiagnosticModule::showCaptureAbortedNotice(SnackBarHost* host) {
    // Without a host nothing happens and the flag stays clear, so a later call with a host can
    // still show the notice. Nothing in this file clears the flag once it is set.
    if (abortNoticeShown_ || host == nullptr) return;
    abortNoticeShown_ = true;
    // The current snack bar is hidden first, so the notice appears at once rather than waiting in
    // line.
    host->hideCurrentSnackBar();
    // The notice's wording follows the capture's recorded end reason.
    const BilingualText& notice = emptyCaptureNotice(selfDiagnosticCaptureProvider().state().endReason);
    host->showSnackBar({notice.text(), std::nullopt}, kNoticeDuration);
}
