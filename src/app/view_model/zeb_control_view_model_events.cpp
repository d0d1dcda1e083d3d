// The device events of the control view model: every report of a transmitter becomes an update of
// the record of the set that sent it, and the first seconds of a selected set's connection are held
// back and applied together.
#include "core/logger.h"
#include "model/drivers/tavrion_device.h"
#include "model/managers/device_log_capture.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/state/model_catalogue.h"
#include "model/state/tavrion_status.h"
#include "model/utils/neck_speaker_led_colors.h"
#include "services/device_connection_service.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/cindral_model_connected_notifier.h"
#include "view_model/connected_model_flags.h"
#include "view_model/device_list_refresh_notifier.h"
#include "view_model/except_q20_connected_notifier.h"
#include "view_model/force_display_checking_for_ready_notifier.h"
#include "view_model/loading_notifier.h"
#include "view_model/loading_progress_notifier.h"
#include "view_model/morvith_model_connected_notifier.h"
#include "view_model/self_diagnostic_capture_notifier.h"
#include "view_model/theme_data_notifier.h"
#include "view_model/ui_feedback_service.h"
#include "view_model/zeb_control_view_model.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

// Gives each end reason a fixed word for the log line in onMemoryDiagnosticFinished, which never
// logs success; a value outside the listed reasons falls through the switch and yields an empty
// string.
QString endReasonText(MemoryDiagnosticEndReason reason) {
    switch (reason) {
        case MemoryDiagnosticEndReason::success:
            return QStringLiteral("success");
        case MemoryDiagnosticEndReason::memoryLimit:
            return QStringLiteral("memoryLimit");
        case MemoryDiagnosticEndReason::timeout:
            return QStringLiteral("timeout");
        case MemoryDiagnosticEndReason::canceled:
            return QStringLiteral("cancelled");
        case MemoryDiagnosticEndReason::deviceError:
            return QStringLiteral("deviceError");
        case MemoryDiagnosticEndReason::disconnected:
            return QStringLiteral("disconnected");
    }
    return QString();
}

// Steps that only inform the audio-input tracker must never undo the update before them.
template <class Step>
void guardedTrackerStep(Step&& step) {
    // Only std::exception is caught, and only at debug level, so the record update the caller
    // already made stays in place and the caller carries on.
    try {
        step();
    } catch (const std::exception& error) {
        logger().debug(QStringLiteral("Audio-input tracking skipped: ") + QString::fromUtf8(error.what()));
    }
}

}  // namespace

// ---- Connection ----

void ZebControlViewModel::onConnected(ZebDeviceType type, const QString& uuid) {
    // Only transmitters are handled; every other device type returns before any state, selection
    // or snackbar changes.
    if (type != ZebDeviceType::transmitter) return;
    // A known set goes straight to ready while flagged under a USB bus reset, and otherwise to
    // connected. An unknown uuid is registered, and the list is refreshed and a save scheduled
    // only when registerDeviceIfNeeded reports that it added the set.
    if (const auto record = _findTavrionByUuid(uuid)) {
        updateTransmitterConnectionState(
            record->underUsbBusReset() ? ZebConnectionState::ready : ZebConnectionState::connected, false,
            uuid);
    } else if (DeviceConnectionService::registerDeviceIfNeeded(uuid)) {
        // A new set must survive the end of the run even when nothing else about it changes.
        deviceListRefreshProvider().bump();
        scheduleListSave();
    }
    // Exactly one set in the list, such as the first set ever registered, is selected at once and
    // the list is saved now rather than scheduled.
    if (tavrionListManager().list().size() == 1) {
        selectTavrion(uuid);
        saveListNow();
    }
    if (isState(uuid)) {
        forceDisplayCheckingForReadyProvider().update(false);
        loadingProvider().update(false);
    }
    // Looked up again because the steps above may have added or changed the record. A record that
    // is still missing or under a bus reset stops here, so it gets no check entry and no snackbar.
    const auto record = _findTavrionByUuid(uuid);
    if (!record || record->underUsbBusReset()) return;
    // A new entry replaces any earlier one under the same key and takes a fresh generation. A
    // check timer armed for the old entry then finds a different number and does nothing: for
    // example, old generation 4 against new generation 5.
    if (isState(uuid))
        connectionUnderChecking_[checkKey(uuid)] = CheckEntry{ConnectionUnderChecking{}, nextGeneration_++};
    // A transmitter whose state is still disconnected after the update above gets no connecting
    // snackbar.
    if (record->transmitterConnectionState() == ZebConnectionState::disconnected) return;
    // No connecting snackbar while this set's control section is on screen.
    if (isState(uuid) && controlSectionShown()) return;
    (void)UIFeedbackService::showSnackBarConnecting(screenContext_, uuid);
    // The connecting snackbar replaces any not-connected one, so that flag no longer holds.
    notConnectedSnackBarShown_ = false;
}

void ZebControlViewModel::onDisconnected(ZebDeviceType type, const QString& uuid) {
    if (type == ZebDeviceType::transmitter) {
        const auto record = _findTavrionByUuid(uuid);
        // An unknown transmitter returns here, before its check entry is dropped.
        if (!record) return;
        // A disconnect during a bus reset leaves the record as it is. Only a real disconnect
        // clears the neck speakers, with the first one marked main, and then marks the transmitter
        // disconnected.
        if (!record->underUsbBusReset()) {
            updateNeckspeakerConnected(false, false, true, uuid);
            updateTransmitterConnectionState(ZebConnectionState::disconnected, false, uuid);
            if (!(isState(uuid) && controlSectionShown()))
                UIFeedbackService::showSnackBarDisconnected(screenContext_, uuid);
        }
    }
    // Reached for every non-transmitter type and for known transmitters. Dropping the entry makes
    // any pending check for this key return without acting.
    connectionUnderChecking_.erase(checkKey(uuid));
}

void ZebControlViewModel::onAuthenticationResponseReceived(const QString& uuid) {
    const auto record = _findTavrionByUuid(uuid);
    // Authentication during a bus reset arms no check.
    if (record && record->underUsbBusReset()) return;
    // The check belongs to the connection that is being checked now; a transmitter that leaves and
    // comes back within the delay is checked by the authentication of its new connection.
    const auto entry = connectionUnderChecking_.find(checkKey(uuid));
    // With no entry, generation 0 is captured, and the later check acts only if an entry with that
    // generation exists by then.
    const quint64 generation = entry == connectionUnderChecking_.end() ? 0 : entry->second.generation;
    // The id is shared so the callback can read the timer id that singleShot returns only after
    // the callback is built. The callback removes its own id from checkTimers_ before running the
    // check.
    auto id = std::make_shared<TimerId>(kNoTimer);
    *id = scheduler().singleShot(kConnectionCheckDelay, [this, uuid, generation, id] {
        checkTimers_.erase(*id);
        runConnectionCheck(uuid, generation);
    });
    // Records the pending timer in checkTimers_ as soon as it is scheduled.
    checkTimers_.insert(*id);
}

void ZebControlViewModel::runConnectionCheck(const QString& uuid, quint64 generation) {
    const auto entry = connectionUnderChecking_.find(checkKey(uuid));
    // A missing entry or one from another connection, told apart by its generation, means this
    // check is stale.
    if (entry == connectionUnderChecking_.end() || entry->second.generation != generation) return;
    // Copied so the adjustments below do not touch the stored facts; the entry is erased at the
    // end in any case.
    ConnectionUnderChecking facts = entry->second.facts;
    // If neither neck speaker was reported, the not-connected snackbar is shown and its result
    // kept. A connected state is lowered to disconnected, while ready stays as it is: for example,
    // facts {connected, false, false} end as disconnected.
    if (!facts.firstConnected && !facts.secondConnected) {
        notConnectedSnackBarShown_ =
            UIFeedbackService::showSnackBarNeckspeakerNotConnected(screenContext_, uuid);
        if (facts.connectionState == ZebConnectionState::connected)
            facts.connectionState = ZebConnectionState::disconnected;
    }
    // The held-back facts are applied in one go: neck speakers first, then the transmitter state,
    // then the entry is dropped so later receiver reports apply directly, and the list is saved at
    // once.
    updateNeckspeakerConnected(facts.firstConnected, facts.secondConnected, facts.firstIsMain, uuid);
    updateTransmitterConnectionState(facts.connectionState, false, uuid);
    connectionUnderChecking_.erase(checkKey(uuid));
    saveListNow();
}

// Returns a copy of the held-back facts, or nothing when no check is running for the uuid.
std::optional<ConnectionUnderChecking> ZebControlViewModel::connectionUnderChecking(
    const QString& uuid) const {
    const auto entry = connectionUnderChecking_.find(checkKey(uuid));
    if (entry == connectionUnderChecking_.end()) return std::nullopt;
    return entry->second.facts;
}

void ZebControlViewModel::onNotifyReceiverConnectReceived(const QString& uuid, bool firstConnected,
                                                          bool secondConnected, bool firstIsMain) {
    // While a check is running, receiver reports are only recorded and are applied later by
    // runConnectionCheck, with no screen refresh and no snackbar now.
    if (const auto entry = connectionUnderChecking_.find(checkKey(uuid));
        entry != connectionUnderChecking_.end()) {
        entry->second.facts.firstConnected = firstConnected;
        entry->second.facts.secondConnected = secondConnected;
        entry->second.facts.firstIsMain = firstIsMain;
        return;
    }
    // Outside a check the report is applied at once, and a set left with no neck speaker gets the
    // disconnected snackbar unless isState holds for it.
    updateNeckspeakerConnected(firstConnected, secondConnected, firstIsMain, uuid);
    const auto record = _findTavrionByUuid(uuid);
    if (record && !record->neckspeakerConnected() && !isState(uuid)) {
        (void)UIFeedbackService::showSnackBarNeckspeakerDisconnected(screenContext_, uuid);
        notConnectedSnackBarShown_ = false;
    }
}

void ZebControlViewModel::onNotifyUsbBusResetReceived(const QString& uuid, bool resetting) {
    // Stores the reset flag that onConnected, onDisconnected and onAuthenticationResponseReceived
    // read. Unknown sets are ignored.
    if (!_findTavrionByUuid(uuid)) return;
    updateWith(uuid, [&](const TavrionModel& r) { return r.copyWith({.underUsbBusReset = resetting}); });
}

// Tapping the snackbar selects the set it names.
void ZebControlViewModel::showSnackBarConnected(const QString& uuid) {
    (void)UIFeedbackService::showSnackBarConnected(screenContext_, uuid,
                                                   [this](const QString& id) { selectTavrion(id); });
}

void ZebControlViewModel::updateTransmitterConnectionState(ZebConnectionState newState, bool sendRequest,
                                                           const QString& uuid) {
    const auto record = tavrionRecord(uuid);
    if (!record) return;
    // A disconnect with sendRequest only asks the device; the record is left unchanged until the
    // neck speakers report.
    if (sendRequest && newState == ZebConnectionState::disconnected) {
        // Only asks the neck speakers to switch off; their reports move the state.
        (void)DeviceConnectionService::updateTransmitterConnectionState(*record, newState, true);
        return;
    }
    // The service returns the new record together with the models it saw, and those models raise
    // the connected-model flags before the screen is refreshed.
    const auto update = DeviceConnectionService::updateTransmitterConnectionState(*record, newState);
    raiseConnectedModelFlags(update.seen);
    const TavrionModel& next = update.record;
    refreshScreen(next, uuid);
    forceRefreshScreen();
    // The stored record's own identifier, not the caller's argument, keys the snackbar and the
    // tracker.
    const QString id = next.uuid();
    // With neck speakers present, the connected snackbar is shown unless this set's control
    // section is on screen. In that case a not-connected snackbar shown earlier is hidden instead.
    if (next.neckspeakerConnected()) {
        if (!isState(id) || !controlSectionShown()) {
            showSnackBarConnected(id);
        } else if (notConnectedSnackBarShown_) {
            notConnectedSnackBarShown_ = false;
            UIFeedbackService::hideCurrentSnackBar(screenContext_);
        }
    }
    // A disconnect clears the tracker's state for the set; ready with neck speakers starts the
    // tracker's timer if it has one pending.
    if (newState == ZebConnectionState::disconnected) {
        guardedTrackerStep([&] {
            logger().info(QStringLiteral("Transmitter DISCONNECTED: reset audio tracker (uuid=%1)").arg(id));
            audioInputTrackerProvider().resetDevice(id);
        });
    }
    if (newState == ZebConnectionState::ready && next.neckspeakerConnected())
        guardedTrackerStep([&] { audioInputTrackerProvider().ensureTimerIfPending(id, next.selector()); });
}

void ZebControlViewModel::updateNeckspeakerConnected(bool first, bool second, bool firstIsMain,
                                                     const QString& uuid) {
    const auto record = tavrionRecord(uuid);
    if (!record) return;
    // Either speaker counts as connected; the count is the sum, for example first true and second
    // false give 1.
    const bool connected = first || second;
    const TavrionModel next = record->copyWith({.neckspeakerConnected = connected,
                                                .firstNeckspeakerConnected = first,
                                                .secondNeckspeakerConnected = second,
                                                .isFirstNeckspeakerMain = firstIsMain,
                                                .numConnectedNeckSpeakers = int(first) + int(second)});
    refreshScreen(next, uuid);
    // The theme is refreshed after every neck-speaker change.
    themeDataProvider().updateTheme();
    if (connected)
        guardedTrackerStep(
            [&] { audioInputTrackerProvider().ensureTimerIfPending(next.uuid(), next.selector()); });
}

// ---- Versions ----

void ZebControlViewModel::updateTransmitterVersion(const QString& nxp, const QString& skyworks,
                                                   const QString& dsp, const QString& hdmi,
                                                   const QString& bluetooth, const QString& address,
                                                   const QString& uuid, Region region) {
    auto record = tavrionRecord(uuid);
    if (!record) return;
    // The name of a set of a model with editions follows the edition its transmitter reports.
    if (hasEditions(record->model()))
        record = record->copyWith({.name = QLatin1String(modelEdition(record->model(), region).usbDisplayName)});
    // The service returns a pair, and only its updated record is used. It starts from the renamed
    // record, so the new name is kept.
    const TavrionModel next = DeviceConnectionService::updateTransmitterVersion(
                                  *record, nxp, skyworks, dsp, hdmi, bluetooth, address, region)
                                  .second;
    refreshScreen(next, uuid);
    // A new set is taken for one of the common edition until this report: the shells draw the
    // edition's look from the record at once, and the theme, with its face, comes with it.
    if (next.region() != record->region()) themeDataProvider().updateTheme();
    if (next.model() == Model::xvq20s && next.region() == Region::morvith)
        morvithModelConnectedNotifier().update();
    if (next.model() == Model::xvq20s && next.region() == Region::cindral)
        cindralModelConnectedNotifier().update();
    // Each of the three notifiers fires on every version report that matches its model and region,
    // not only on the first one.
    if (next.model() != Model::xvq20) exceptQ20ConnectedNotifier().update();
}

void ZebControlViewModel::updateNeckspeakerVersion(const QString& mcu, const QString& skyworks,
                                                   const QString& intelligo, const QString& uuid,
                                                   int clientId) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return DeviceConnectionService::updateNeckspeakerVersion(r, mcu, skyworks, intelligo, clientId)
            .second;
    });
}

void ZebControlViewModel::onGetTransmitterVersionResponseReceived(const QString& uuid, const QString& nxp,
                                                                  const QString& skyworks, const QString& dsp,
                                                                  Region region) {
    if (!_findTavrionByUuid(uuid)) return;
    // The shorter reply has no HDMI, Bluetooth or address, so empty strings are passed for them.
    updateTransmitterVersion(nxp, skyworks, dsp, QString(), QString(), QString(), uuid, region);
}

void ZebControlViewModel::onGetTransmitterVersionQ50ResponseReceived(const QString& uuid, const QString& nxp,
                                                                     const QString& skyworks,
                                                                     const QString& dsp, const QString& hdmi,
                                                                     const QString& bluetooth,
                                                                     const QString& bluetoothAddress) {
    // This reply carries no region, so updateTransmitterVersion uses its default for that
    // argument.
    if (!_findTavrionByUuid(uuid)) return;
    updateTransmitterVersion(nxp, skyworks, dsp, hdmi, bluetooth, bluetoothAddress, uuid);
}

void ZebControlViewModel::onGetNeckspeakerVersionResponseReceived(const QString& uuid, ZebDeviceType askedBy,
                                                                  const QString& mcu, const QString& skyworks,
                                                                  const QString& intelligo, int clientId) {
    // A neck speaker plugged in by USB reports for itself; only the transmitter's relay counts.
    if (askedBy != ZebDeviceType::transmitter || !_findTavrionByUuid(uuid)) return;
    // Passes the relayed neck-speaker versions on together with the client id from the reply.
    updateNeckspeakerVersion(mcu, skyworks, intelligo, uuid, clientId);
}

// ---- Replies ----

void ZebControlViewModel::onGetInitialInformationResponseReceived(
    const std::shared_ptr<const TavrionModel>& model) {
    // A null reply is ignored. Otherwise the whole record is taken as reported, and the tracker is
    // told its channel and selector.
    if (!model) return;
    refreshScreen(*model, model->uuid());
    guardedTrackerStep([&] {
        audioInputTrackerProvider().updateOnAudioChannel(model->currentAudioChannel(), model->selector(),
                                                         model->uuid());
    });
}

void ZebControlViewModel::onGetPresetNameResponseReceived(const QString& uuid, int slot,
                                                          const QString& name) {
    if (!_findTavrionByUuid(uuid)) return;
    // Dropped for an unknown uuid; otherwise the slot keeps the reported name.
    updateCustomEqName(slot, name, false, uuid);
}

void ZebControlViewModel::onGetPresetParameterResponseReceived(const QString& uuid, int slot,
                                                               const std::vector<int>& values,
                                                               int baseModeNo) {
    const auto record = _findTavrionByUuid(uuid);
    if (!record) return;
    QList<double> bands;
    // The device's integer band steps become the doubles the equalizer keeps.
    for (int value : values) bands.append(value);
    // The base mode comes from the answering set's own catalogue, which depends on its model.
    updateCustomEq(slot, bands, record->getSoundMode(baseModeNo), false, uuid);
    // Replies for slots 0 and 1 only update the equalizer. Any other slot marks the set ready:
    // directly when no check is running, or else by writing into the held-back facts.
    if (slot == 0 || slot == 1) return;
    const auto entry = connectionUnderChecking_.find(checkKey(uuid));
    if (entry == connectionUnderChecking_.end()) {
        updateTransmitterConnectionState(ZebConnectionState::ready, false, uuid);
        return;
    }
    // Looked up again because updateCustomEq above has changed the record.
    const auto current = _findTavrionByUuid(uuid);
    if (!current) return;
    entry->second.facts.connectionState = ZebConnectionState::ready;
    // The check's neck-speaker facts are overwritten with the record's current flags, so
    // runConnectionCheck applies these together with the ready state.
    entry->second.facts.firstConnected = current->firstNeckspeakerConnected();
    entry->second.facts.secondConnected = current->secondNeckspeakerConnected();
    entry->second.facts.firstIsMain = current->isFirstNeckspeakerMain();
}

void ZebControlViewModel::onSetChatSelectorResponseReceived(ChatSelector setting, ChatSelector current) {
    // The requested selector is stored first, then the one in effect.
    updateChatInputSelector(setting);
    updateCurrentChatSelector(current);
}

int ZebControlViewModel::_findNearestLevel(const ArgbColor& color, qint64 ledIndex, Side side, Model model,
                                           Region region) {
    // Distance is the summed absolute channel difference divided by 255. For example, colour
    // (255,0,0) against table entry (250,10,0) gives 15/255, about 0.059. Level 0 always seeds the
    // search and a strict less-than keeps the lower level on ties; with no levels the result is 0.
    int best = 0;
    double bestDistance = 0;
    for (int level = 0; level < NeckSpeakerLedColors::levelCount; ++level) {
        const ArgbColor table = NeckSpeakerLedColors::getColor(ledIndex, level, side, model, region);
        const double distance =
            (std::abs(table.red() - color.red()) + std::abs(table.green() - color.green()) +
             std::abs(table.blue() - color.blue())) /
            255.0;
        if (level == 0 || distance < bestDistance) {
            best = level;
            bestDistance = distance;
        }
    }
    return best;
}

void ZebControlViewModel::onGetPrimaryColorResponseReceived(const QString& uuid, const ArgbColor& left,
                                                            const ArgbColor& right) {
    const auto record = _findTavrionByUuid(uuid);
    if (!record) return;
    const qint64 ledIndex = record->ledIndex();
    // The reported colours are stored first; each side's level is then matched in the answering
    // set's own lamp table.
    updatePrimaryColor(left, right, ledIndex, false, uuid);
    for (const auto& [side, color] : {std::pair{Side::left, left}, std::pair{Side::right, right}}) {
        // The lamp table of the answering set: another edition has other colours.
        const int level = _findNearestLevel(color, ledIndex, side, record->model(), record->region());
        // Looked up again because the previous side's refresh may have replaced the record; a set
        // removed meanwhile ends the loop.
        const auto current = _findTavrionByUuid(uuid);
        if (!current) return;
        const auto& settings = current->primaryColorSettings();
        const auto sideIndex = static_cast<qsizetype>(side);
        // An LED index or side outside the stored settings is skipped rather than written.
        if (ledIndex < 0 || ledIndex >= settings.size() || sideIndex >= settings[ledIndex].size()) continue;
        // The record is refreshed only when the nearest level differs from the stored one.
        if (settings[ledIndex][sideIndex] != level)
            refreshScreen(current->updatePrimaryColorSetting(ledIndex, side, level), uuid);
    }
}

// ---- Notifications ----

void ZebControlViewModel::onNotifyVolumeReceived(const QString& uuid, int value) {
    // Each notification below is dropped for an unknown uuid and is otherwise passed on with the
    // false flag used by the other reply handlers.
    if (_findTavrionByUuid(uuid)) updateVolume(value, false, uuid);
}

void ZebControlViewModel::onNotifyRearSpeakerVolumeReceived(const QString& uuid, int value) {
    if (_findTavrionByUuid(uuid)) updateSpeakerBalance(value, false, uuid);
}

void ZebControlViewModel::onNotifyChatVolumeReceived(const QString& uuid, int value) {
    if (_findTavrionByUuid(uuid)) updateChatVolume(value, false, uuid);
}

void ZebControlViewModel::onNotifyVolumeBalanceReceived(const QString& uuid, int value) {
    if (_findTavrionByUuid(uuid)) updateVolumeBalance(value, false, uuid);
}

void ZebControlViewModel::onNotifyBassLevelReceived(const QString& uuid, int value) {
    if (_findTavrionByUuid(uuid)) updateBassLevel(value, false, uuid);
}

void ZebControlViewModel::onNotifySoundModeReceived(const QString& uuid, int modeNo) {
    // The mode number is resolved through the reporting set's own catalogue.
    if (const auto record = _findTavrionByUuid(uuid))
        updateSoundMode(record->getSoundMode(modeNo), false, uuid);
}

void ZebControlViewModel::onNotifySelectorReceived(const QString& uuid, Selector selector) {
    if (_findTavrionByUuid(uuid)) updateSelector(selector, false, uuid);
}

void ZebControlViewModel::onNotifyBatteryLevelReceived(const QString& uuid, int level) {
    if (_findTavrionByUuid(uuid)) updateBatteryLevel(level, uuid);
}

void ZebControlViewModel::updateBatteryLevel(qint64 level, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) { return r.copyWith({.batteryLevel = level}); });
}

void ZebControlViewModel::updateBluetoothMode(BluetoothMode mode, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) { return r.copyWith({.bluetoothMode = mode}); });
}

void ZebControlViewModel::updateCurrentChatSelector(ChatSelector selector) {
    // Takes an empty uuid, since the chat-selector reply names no set.
    updateWith({}, [&](const TavrionModel& r) { return r.copyWith({.currentChatSelector = selector}); });
}

void ZebControlViewModel::updateCurrentAudioChannel(AudioChannel channel, const QString& uuid) {
    if (!tavrionRecord(uuid)) return;
    updateWith(uuid, [&](const TavrionModel& r) { return r.copyWith({.currentAudioChannel = channel}); });
    // The channel is always stored; unknown is not passed on to the tracker.
    if (channel == AudioChannel::unknown) return;
    guardedTrackerStep([&] {
        // The tracker keys its sets by the identifier the set is stored under.
        const TavrionModel record = tavrionRecord(uuid).value();
        logger().info(QStringLiteral("AudioChannel notify: uuid=%1 selector=%2 channel=%3")
                          .arg(record.uuid(), enumName(record.selector()), enumName(channel)));
        audioInputTrackerProvider().updateOnAudioChannel(channel, record.selector(), record.uuid());
    });
}

void ZebControlViewModel::requestToGetCustomEqName(int slotNumber, const QString& uuid) {
    // The device numbers slots from 1 to 3 and the request from 0, so 3 asks for slot 2; any other
    // number is ignored.
    if (slotNumber < 1 || slotNumber > 3) return;
    const auto record = _findTavrionByUuid(uuid);
    if (record && record->tavrionDevice()) record->tavrionDevice()->getPresetNameRequest(slotNumber - 1);
}

void ZebControlViewModel::onNotifyStatus(const QString& uuid,
                                         const std::shared_ptr<const TavrionStatus>& status) {
    // A null status or an unknown set is ignored.
    if (!status || !_findTavrionByUuid(uuid)) return;
    const TavrionStatus* item = status.get();
    // The value is read only in the branches that call the lambda, through a cast to
    // TavrionStatusValue.
    const auto value = [item] { return static_cast<const TavrionStatusValue*>(item)->value; };
    // The first matching kind wins; a status of any other kind changes nothing.
    if (auto* s = dynamic_cast<const TavrionStatusAudioChannel*>(item)) {
        updateCurrentAudioChannel(s->channel, uuid);
    } else if (dynamic_cast<const TavrionStatusVirtualSurround*>(item)) {
        updateVirtualSurround(value() != 0, false, uuid);
    } else if (dynamic_cast<const TavrionStatusAutoOff*>(item)) {
        updateAutoOffDuration(value(), false, uuid);
    } else if (dynamic_cast<const TavrionStatusLighting*>(item)) {
        updateLighting(value() != 0, false, uuid);
    } else if (dynamic_cast<const TavrionStatusPoweronSpeakSelname*>(item)) {
        updatePowerOnSound(value() != 0, false, uuid);
    } else if (dynamic_cast<const TavrionStatusAudioDelayUsb*>(item)) {
        updateUsbAudioDelay(value(), false, uuid);
    } else if (dynamic_cast<const TavrionStatusAudioDelayHdmi*>(item)) {
        updateHdmiAudioDelay(value(), false, uuid);
    } else if (dynamic_cast<const TavrionStatusAudioDelayTv*>(item)) {
        updateTvAudioDelay(value(), false, uuid);
    } else if (auto* s = dynamic_cast<const TavrionStatusBluetoothMode*>(item)) {
        updateBluetoothMode(s->mode, uuid);
    } else if (auto* s = dynamic_cast<const TavrionStatusChatSelector*>(item)) {
        updateChatInputSelector(s->selector, false, uuid);
    } else if (dynamic_cast<const TavrionStatusHdmiControl*>(item)) {
        updateCecOnOff(value() != 0, false, uuid);
    } else if (auto* s = dynamic_cast<const TavrionStatusSoundCustom*>(item)) {
        updateCustomEqValueFrontRearAll(s->list, uuid);
    } else if (auto* s = dynamic_cast<const TavrionStatusSoundModeDetail*>(item)) {
        updateSoundModeOrderEnable(s->list, uuid);
    } else if (dynamic_cast<const TavrionStatusBtAutoConnect*>(item)) {
        updateBtAutoConnect(value() != 0, false, uuid);
    } else if (auto* s = dynamic_cast<const TavrionStatusSoundCustomName*>(item)) {
        // This notice carries only the slot number, so the name is asked for and arrives through
        // onGetPresetNameResponseReceived.
        requestToGetCustomEqName(s->no, uuid);
    } else if (dynamic_cast<const TavrionStatusPrimaryColorIndex*>(item)) {
        updateLedIndex(value(), false, uuid);
    }
}

// ---- Device-log capture ----

void ZebControlViewModel::onNotifyLogDownloading(int progress) {
    loadingProgressProvider().update(progress);
    // Capture progress follows only while the capture of the device held in state_ is active; a
    // progress above 99, such as 100, also hides the loading veil.
    const auto& link = state_.tavrionDevice();
    if (link && link->deviceLog().captureActive()) selfDiagnosticCaptureProvider().updateProgress(progress);
    if (progress > 99) loadingProvider().update(false);
}

void ZebControlViewModel::onDeviceLogFileDownloadFinished(const QString& uuid, bool saved) {
    // The veil goes with the download, however it ended: a download given up sends no last progress.
    loadingProvider().update(false);
    // A download that was given up is logged with its uuid.
    if (!saved) logger().info(QStringLiteral("Device log download given up (uuid=%1)").arg(uuid));
    // The stored callback is cleared before it runs, so it fires at most once, and a callback it
    // stores anew is kept.
    if (const auto finished = std::exchange(logFileDownloadFinished_, nullptr)) finished(saved);
}

void ZebControlViewModel::onMemoryDiagnosticFinished(const QString& uuid, MemoryDiagnosticEndReason reason,
                                                     const QByteArray& bytes) {
    loadingProvider().update(false);
    // The capture gets its bytes and end reason for every outcome; only outcomes other than
    // success are logged, with their size.
    selfDiagnosticCaptureProvider().setFinished(bytes, reason);
    if (reason == MemoryDiagnosticEndReason::success) return;
    logger().info(QStringLiteral("Memory diagnostic finished: %1 (uuid=%2, size=%3)")
                      .arg(endReasonText(reason), uuid)
                      .arg(bytes.size()));
}
