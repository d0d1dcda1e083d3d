// The firmware controller's side of the device events: which transmitter and which neck speaker are
// there to be updated, the error page when the part being written goes away, and the device's own
// flashing progress.
#include "view_model/firmware/firmware_update_service.h"

#include "core/logger.h"
#include "model/drivers/tavrion_device.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/repositories/usb_hid_receiver_repository.h"
#include "model/state/tavrion_status.h"
#include "model/utils/firmware_version.h"
#include "services/firmware/firmware_file.h"
#include "services/firmware/firmware_updater.h"

namespace {
bool sameUuid(const QString& a, const QString& b) {
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

Scheduler& scheduler() {
    return AppContext::current().service<Scheduler>();
}
}  // namespace

bool FirmwareUpdateService::isStateSet(const QString& uuid) const {
    const auto& record = state().tavrionModel;
    return record && sameUuid(uuid, record->uuid());
}

bool FirmwareUpdateService::runningPart(ZebDeviceType part) const {
    return updating() && state().deviceType == part;
}

void FirmwareUpdateService::onConnected(ZebDeviceType type, const QString& /*uuid*/) {
    const FirmwareUpdateScreenType page = state().updateScreen;
    if (page != FirmwareUpdateScreenType::transmitter && page != FirmwareUpdateScreenType::neckspeaker)
        return;
    // Any device plugging in says only that something is there: a part that is already ready stays so.
    if (type == ZebDeviceType::neckspeaker) {
        if (state().neckspeakerConnectionState == ZebConnectionState::disconnected)
            updateNeckspeakerConnectionState(ZebConnectionState::connected);
        return;
    }
    if (state().transmitterConnectionState == ZebConnectionState::disconnected)
        updateTransmitterConnectionState(ZebConnectionState::connected);
    setScreen(page);
}

void FirmwareUpdateService::onDisconnected(ZebDeviceType type, const QString& uuid) {
    // Only the page of the part being written fails when a part leaves: a transmitter restarting
    // after its own update is no fault of the neck speaker's, nor the other way round.
    const bool updatingPage = state().updateScreen == FirmwareUpdateScreenType::updating;
    if (type == ZebDeviceType::neckspeaker) {
        // The neck speaker on USB is followed whichever set the state holds meanwhile.
        const bool heldNeckspeaker = neckspeaker_ && sameUuid(uuid, neckspeaker_->uuid());
        if (!heldNeckspeaker && !isStateSet(uuid)) return;
        if (heldNeckspeaker) neckspeaker_.reset();
        updateNeckspeakerConnectionState(ZebConnectionState::disconnected);
        if (updatingPage && state().deviceType == ZebDeviceType::neckspeaker &&
            !state().neckspeakerUpdateCompleted)
            setScreen(FirmwareUpdateScreenType::error);
        return;
    }
    if (!isStateSet(uuid) || runningPart(ZebDeviceType::neckspeaker)) return;
    if (updatingPage && state().deviceType == ZebDeviceType::transmitter &&
        !state().transmitterUpdateCompleted) {
        updateTransmitterConnectionState(ZebConnectionState::disconnected);
        setScreen(FirmwareUpdateScreenType::error);
        return;
    }
    // The transmitter left after its part was written (it restarts), or before any update: another
    // one of the package's model and edition can take its place.
    showMatchingTransmitter(state().updateScreen);
}

void FirmwareUpdateService::onGetTransmitterVersionQ50ResponseReceived(
    const QString& uuid, const QString& /*nxp*/, const QString& /*skyworks*/, const QString& /*dsp*/,
    const QString& /*hdmi*/, const QString& /*bluetooth*/, const QString& /*bluetoothAddress*/) {
    // The neck speaker being written stays the state's set: the transmitter may report at any time.
    if (runningPart(ZebDeviceType::neckspeaker)) return;
    // An empty identifier would name the selected set in the list.
    const auto record = uuid.isEmpty() ? std::nullopt : tavrionListManager().get(uuid);
    if (record && isModelRegion(record->model(), record->region())) {
        updateTavrionModel(*record);
        updateTransmitterConnectionState(ZebConnectionState::ready);
        return;
    }
    // Another set's report says nothing about the transmitter the section is waiting for.
    if (!state().tavrionModel || isStateSet(uuid))
        updateTransmitterConnectionState(ZebConnectionState::disconnected);
}

TavrionModel FirmwareUpdateService::neckspeakerPlaceholder(const QString& uuid, const QString& mcu,
                                                           const QString& skyworks,
                                                           const QString& intelligo) {
    // An MCU version that is not a number flags nothing.
    const auto mcuValue = firmwareVersionValue(TargetType::rxmcu, mcu);
    return TavrionModel({
        .uuid = uuid,
        .subUuid = QString(),
        .name = QString(),
        .model = Model::xvq20,
        .communicationType = CommunicationType::usb,
        .region = Region::common,
        .soundMode = nullptr,
        .volume = 0,
        .speakerBalance = 0,
        .bassLevel = 0,
        .virtualSurround = true,
        .chatVolume = 0,
        .volumeBalance = 0,
        .autoOff = true,
        .autoOffDuration = 5,
        .lighting = true,
        .selector = Selector::usb,
        .customEq = {},
        .soundModeEnable = {},
        .soundModeOrder = {},
        .batteryLevel = 100,
        .micMute = false,
        .neckspeakerConnected = false,
        .firstNeckspeakerConnected = false,
        .secondNeckspeakerConnected = false,
        .isFirstNeckspeakerMain = false,
        .transmitterConnectionState = ZebConnectionState::disconnected,
        .tavrionDevice = UsbHidReceiverRepository::instance().device,
        .txNxpVersion = QString(),
        .txSkyworksVersion = QString(),
        .txDspVersion = QString(),
        .txHdmiVersion = QString(),
        .txBluetoothVersion = QString(),
        .rxMcuVersion = mcu,
        .rxSkyworksVersion = skyworks,
        .rxIntelligoVersion = intelligo,
        .rx2ndMcuVersion = QString(),
        .rx2ndSkyworksVersion = QString(),
        .rx2ndIntelligoVersion = QString(),
        .isNewFirmwareAvailable = mcuValue && *mcuValue < kLatestNeckspeakerMcuVersion,
        .isNewFirmwareAvailableButtonVisible = false,
        .bluetoothMode = BluetoothMode::audioQuality,
        .cecOnOff = true,
        .usbAudioDelay = 0,
        .hdmiAudioDelay = 0,
        .tvAudioDelay = 0,
        .chatSelectorSetting = ChatSelector::usbChat,
        .currentChatSelector = ChatSelector::none,
        .underUsbBusReset = false,
        .neckspeakerUsbConnected = false,
        .currentAudioChannel = AudioChannel::unknown,
        .numConnectedNeckSpeakers = 0,
        .btAutoConnect = true,
        .txBluetoothAddress = QString(),
        .leftPrimaryColor = ArgbColor::fromRgb(0, 0, 0),
        .rightPrimaryColor = ArgbColor::fromRgb(0, 0, 0),
        .opSoundLevel = 4,
        .powerOnSound = false,
        .ledIndex = 0,
        .displayBothFrontRearEq = true,
        .primaryColorSettings = {{2.0, 2.0}, {2.0, 2.0}, {2.0, 2.0}, {2.0, 2.0}},
    });
}

void FirmwareUpdateService::onGetNeckspeakerVersionResponseReceived(const QString& uuid,
                                                                    ZebDeviceType askedBy, const QString& mcu,
                                                                    const QString& skyworks,
                                                                    const QString& intelligo,
                                                                    int /*clientId*/) {
    // Versions relayed by a transmitter come with the transmitter's kind; only a neck speaker on USB
    // can be updated.
    if (askedBy != ZebDeviceType::neckspeaker) return;
    neckspeaker_ =
        std::make_shared<const TavrionModel>(neckspeakerPlaceholder(uuid, mcu, skyworks, intelligo));
    // A transmitter being written stays the state's set.
    if (!runningPart(ZebDeviceType::transmitter)) updateTavrionModel(*neckspeaker_);
    updateNeckspeakerConnectionState(usbNeckspeaker() ? ZebConnectionState::ready
                                                      : ZebConnectionState::disconnected);
}

void FirmwareUpdateService::onNotifyStatus(const QString& uuid,
                                           const std::shared_ptr<const TavrionStatus>& status) {
    const auto* flashed = dynamic_cast<const UpdateFlashedProgress*>(status.get());
    if (!flashed) return;
    // Only the part being written moves the update's steps; another set's flashing, or a report
    // with no update running, is not this update's progress.
    if (!updating() || !sameUuid(uuid, updatingUuid_)) return;
    updateFlashedProgress(static_cast<int>(flashed->value));
}

void FirmwareUpdateService::updateFlashedProgress(int value) {
    updateProgressPercent(value);
    if (value == 0) updateCurrentUpdateNumberIncrease();
}

// ---- The wait for a Bluetooth-linked set ----

void FirmwareUpdateService::requestPowerOffAndMonitorReconnect(const TavrionModel& record,
                                                               std::function<void(bool)> done) {
    const auto answer = [&done](bool ok) {
        if (done) done(ok);
    };
    if (record.communicationType() != CommunicationType::bluetooth) {
        logger().info(QStringLiteral("Neck speakers are switched off before an update only over Bluetooth"));
        answer(false);
        return;
    }
    if (record.numConnectedNeckSpeakers() == 0) {
        answer(true);
        return;
    }
    _requestPowerOffNeckSpeakers(record);
    _monitorBleReconnect(record.uuid(), [this, uuid = record.uuid(), done = std::move(done)](bool back) {
        if (!back) {
            setScreen(FirmwareUpdateScreenType::error);
        } else if (const auto current = tavrionListManager().get(uuid)) {
            updateTavrionModel(*current);
        }
        if (done) done(back);
    });
}

void FirmwareUpdateService::_requestPowerOffNeckSpeakers(const TavrionModel& record) {
    if (const auto& link = record.tavrionDevice()) link->setRebootRequest(1);
}

void FirmwareUpdateService::_monitorBleReconnect(const QString& uuid, std::function<void(bool)> done) {
    cancelTimer(scheduler(), reconnectTimer_);
    const std::chrono::milliseconds deadline = scheduler().now() + kReconnectBudget;
    waitThenCheck(kReconnectSettle, uuid, deadline, false, std::move(done));
}

void FirmwareUpdateService::waitThenCheck(std::chrono::milliseconds delay, const QString& uuid,
                                          std::chrono::milliseconds deadline, bool confirming,
                                          std::function<void(bool)> done) {
    delay = std::min(delay, std::max(deadline - scheduler().now(), std::chrono::milliseconds(0)));
    reconnectTimer_ =
        scheduler().singleShot(delay, [this, uuid, deadline, confirming, done = std::move(done)] {
            reconnectTimer_ = kNoTimer;
            checkReconnect(uuid, deadline, confirming, done);
        });
}

void FirmwareUpdateService::checkReconnect(const QString& uuid, std::chrono::milliseconds deadline,
                                           bool confirming, std::function<void(bool)> done) {
    const auto record = uuid.isEmpty() ? std::nullopt : tavrionListManager().get(uuid);
    const bool ready = record && record->transmitterConnectionState() == ZebConnectionState::ready;
    // A set seen ready is looked at once more after it settled, even when that look falls on the end.
    if (confirming && ready) {
        done(true);
        return;
    }
    if (scheduler().now() >= deadline) {
        logger().info(QStringLiteral("The set did not come back after its neck speakers were switched off"));
        done(false);
        return;
    }
    if (ready)
        waitThenCheck(kReconnectSettle, uuid, deadline, true, std::move(done));
    else
        waitThenCheck(kReconnectPoll, uuid, deadline, false, std::move(done));
}
