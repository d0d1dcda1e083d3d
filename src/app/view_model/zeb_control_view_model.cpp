/*
 * Implements the view model that holds the selected set's record and routes every edit and device
 * report through the list of sets. Almost every update resolves the set's record with
 * tavrionRecord (an empty uuid meaning the selected set), builds a new record through
 * AudioControlService, StateUpdateService or copyWith, sometimes sends a device request, and ends
 * in refreshScreen. refreshScreen registers the record, bumps the device list, schedules a delayed
 * list save and publishes the record through setState only for the selected set. List writes share
 * one timer in listSave_, which flush and cancel act on; the destructor stops the timers and marks
 * the object unmounted.
 */
#include "view_model/zeb_control_view_model.h"

#include "core/logger.h"
#include "model/drivers/tavrion_device.h"
#include "model/managers/device_log_capture.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/managers/tavrion_manager.h"
#include "model/utils/neck_speaker_led_colors.h"
#include "repositories/device_settings_repository.h"
#include "repositories/preferences_service.h"
#include "services/audio_control_service.h"
#include "services/state_update_service.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/device_list_refresh_notifier.h"
#include "view_model/loading_notifier.h"
#include "view_model/loading_progress_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/self_diagnostic_capture_notifier.h"
#include "view_model/theme_data_notifier.h"
#include "view_model/ui_feedback_service.h"

#include <cmath>

namespace {

// Case-insensitive, so an identifier reported in another letter case still finds the set; the
// connection-check map gets the same effect by upper-casing its keys.
bool sameUuid(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The device takes colour channels in whole percent, the fraction cut off. Whole numbers, so that a
// colour the device reported goes back with the very percentages it came with.
qint64 percent(int channel) {
    // Example: 255 gives 25500 / 255 = 100; 128 gives 12800 / 255 = 50.19, sent as 50.
    return qint64{channel} * 100 / 255;
}

// One request carries both lamps, left channels first, each channel reduced to a percent; ledIndex
// picks the lamp colour set.
void sendPrimaryColor(TavrionDevice& link, const ArgbColor& left, const ArgbColor& right, qint64 ledIndex) {
    link.setPrimaryColorRequest(percent(left.red()), percent(left.green()), percent(left.blue()),
                                percent(right.red()), percent(right.green()), percent(right.blue()),
                                ledIndex);
}

// The stored level of one side of one lamp colour set, when the record has it.
std::optional<double> storedLevel(const TavrionModel& record, qint64 ledIndex, Side side) {
    const auto& settings = record.primaryColorSettings();
    const auto sideIndex = static_cast<qsizetype>(side);
    // An out-of-range colour set or a side missing from that set's entry gives nothing rather than
    // a default, so callers can tell a missing level from level 0.
    if (ledIndex < 0 || ledIndex >= settings.size() || sideIndex >= settings[ledIndex].size())
        return std::nullopt;
    return settings[ledIndex][sideIndex];
}

// The front half and the rear half of an equalizer differ somewhere.
bool halvesDiffer(const QList<double>& values) {
    constexpr qsizetype kHalf = SoundMode::bandCount / 2;
    // Too few values count as equal halves, so a short list never switches anything off. Otherwise
    // band i is compared with band i + bandCount / 2 and the first mismatch decides.
    if (values.size() < SoundMode::bandCount) return false;
    for (qsizetype band = 0; band < kHalf; ++band)
        if (values[band] != values[band + kHalf]) return true;
    return false;
}

}  // namespace

ZebControlViewModel::ZebControlViewModel() {
    // Before the settings store is open (only in a bare test context) no selection can be stored.
    const QString stored =
        PreferencesService::isOpened()
            ? DeviceSettingsRepository::instance().getSelectedDeviceUuid().value_or(QString())
            : QString();
    // When the list has the stored set, its record becomes the state; otherwise the state is a
    // record holding only that identifier, empty when none was stored.
    if (const auto found = _findTavrionByUuid(stored))
        state_ = *found;
    else
        state_ = TavrionModel({.uuid = stored});
    // An identifier the list lacks selects index 0, so the list's selection and the state can name
    // different sets until one is chosen.
    tavrionListManager().setSelectedIndex(_findTavrionIndexByUuid(stored));
    _loadAppCustomEqs();
    // Registered last, so no device event reaches the object before its state and application
    // equalizers are set up.
    tavrionManager().addListener(this);
}

ZebControlViewModel::~ZebControlViewModel() {
    // Cleared first, so any refreshScreen reached from here on stores and publishes nothing.
    mounted_ = false;
    tavrionManager().removeListener(this);
    // The scheduler is looked up only when a timer is outstanding.
    if (listSave_ != kNoTimer || !checkTimers_.empty()) {
        cancelTimer(scheduler(), listSave_);
        for (TimerId id : checkTimers_) scheduler().cancel(id);
    }
}

Scheduler& ZebControlViewModel::scheduler() {
    // Looked up in the current application context on each call rather than held.
    return AppContext::current().service<Scheduler>();
}

// ---- State and selection ----

void ZebControlViewModel::setState(const TavrionModel& record) {
    // No equality check: watchers are notified on every call.
    state_ = record;
    emit changed();
}

bool ZebControlViewModel::isState(const QString& uuid) const {
    return sameUuid(uuid, state_.uuid());
}

bool ZebControlViewModel::controlSectionShown() {
    return navigationProvider().state() == NavigationSection::control;
}

std::optional<TavrionModel> ZebControlViewModel::tavrionRecord(const QString& uuid) {
    return tavrionListManager().get(uuid);
}

std::optional<TavrionModel> ZebControlViewModel::_findTavrionByUuid(const QString& uuid) const {
    // An empty identifier names no set here: it is not the selected set's shorthand.
    if (uuid.isEmpty()) return std::nullopt;
    return tavrionListManager().get(uuid);
}

int ZebControlViewModel::_findTavrionIndexByUuid(const QString& uuid) const {
    const int index = uuid.isEmpty() ? -1 : tavrionListManager().indexOf(uuid);
    // Example: an unknown identifier gives -1 from indexOf, which becomes 0, the first set.
    return index < 0 ? 0 : index;
}

void ZebControlViewModel::refreshScreen(const TavrionModel& record, const QString& uuid) {
    // When unmounted, even the list of sets is left as it was.
    if (!mounted_) return;
    // The list takes the record whichever set it belongs to; only the publication below depends on
    // selection.
    tavrionListManager().registerModel(record, true);
    deviceListRefreshProvider().bump();
    scheduleListSave();
    // An empty uuid means the caller worked on the selected set, so the record is published; a
    // uuid of another set stops after storing.
    if (!uuid.isEmpty() && !isState(uuid)) return;
    setState(record);
}

void ZebControlViewModel::forceRefreshScreen() {
    const auto selected = tavrionListManager().get();
    // Republishes the current state with only the name taken from the selected list entry; every
    // other field stays as state_ had it, and without a selected entry the old name is kept.
    setState(state_.copyWith({.name = selected ? selected->name() : state_.name()}));
}

void ZebControlViewModel::selectTavrion(const QString& uuid, Done done) {
    const auto& sets = tavrionListManager().list();
    const int index = uuid.isEmpty() ? -1 : tavrionListManager().indexOf(uuid);
    // When the identifier is empty or not in the list, nothing changes and nothing is stored.
    if (index < 0) {
        if (done) done(false);
        return;
    }
    // Copied before the selection changes, because sets is a reference into the list manager.
    const TavrionModel record = sets[index];
    tavrionListManager().setSelectedIndex(index);
    setState(record);
    // Runs after setState, so the theme is worked out for the newly selected set.
    themeDataProvider().updateTheme();
    // Stored last and asynchronously. done is moved into the callback and reports only whether the
    // store kept the choice; the selection in memory has already changed either way.
    DeviceSettingsRepository::instance().setSelectedDeviceUuid(
        record.uuid(), [done = std::move(done)](const StoreResult& result) {
            if (!result.ok)
                logger().warning(QStringLiteral("Could not store the selected set: ") + result.error);
            if (done) done(result.ok);
        });
}

void ZebControlViewModel::scheduleListSave() {
    // One write for a burst of changes: a drag changes the record many times a second.
    if (listSave_ != kNoTimer) return;
    // The first change of a burst arms the timer; later changes within kListSaveDelay only alter
    // the list, which the single save then writes whole.
    listSave_ = scheduler().singleShot(kListSaveDelay, [this] {
        // Reset before saving, so a change made while the save runs arms a new timer instead of
        // being absorbed.
        listSave_ = kNoTimer;
        saveListNow();
    });
}

void ZebControlViewModel::saveListNow(std::function<void()> done) {
    // done runs on every answer from the store, success or failure; a failure is only logged.
    tavrionListManager().save([done = std::move(done)](const StoreResult& result) {
        if (!result.ok) logger().warning(QStringLiteral("Could not save the list of sets: ") + result.error);
        if (done) done();
    });
}

void ZebControlViewModel::cancelPendingListSave() {
    cancelTimer(scheduler(), listSave_);
}

void ZebControlViewModel::flushPendingListSave(std::function<void()> done) {
    // With nothing waiting, completion comes at once and nothing is written.
    if (listSave_ == kNoTimer) {
        if (done) done();
        return;
    }
    // The waiting timer is stopped before the direct save, so the same changes are not written
    // twice.
    cancelTimer(scheduler(), listSave_);
    saveListNow(std::move(done));
}

// ---- Setting updates ----

void ZebControlViewModel::updateVolume(double value, bool sendRequest, const QString& uuid) {
    // Each setter below has the same shape: updateWith resolves the set, the service builds the
    // new record and receives sendRequest, and refreshScreen stores the result; an unknown uuid
    // does nothing.
    updateWith(uuid, [&](const TavrionModel& r) {
        return AudioControlService::updateVolume(r, value, sendRequest);
    });
}

void ZebControlViewModel::updateSpeakerBalance(double value, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return AudioControlService::updateSpeakerBalance(r, value, sendRequest);
    });
}

void ZebControlViewModel::updateBassLevel(double value, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return AudioControlService::updateBassLevel(r, value, sendRequest);
    });
}

void ZebControlViewModel::updateVirtualSurround(bool on, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return AudioControlService::updateVirtualSurround(r, on, sendRequest);
    });
}

void ZebControlViewModel::updateChatVolume(double value, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return AudioControlService::updateChatVolume(r, value, sendRequest);
    });
}

void ZebControlViewModel::updateVolumeBalance(double value, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return AudioControlService::updateVolumeBalance(r, value, sendRequest);
    });
}

void ZebControlViewModel::updateSoundMode(const SoundModePtr& mode, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return AudioControlService::updateSoundMode(r, mode, sendRequest);
    });
}

void ZebControlViewModel::updateCecOnOff(bool on, bool sendRequest, const QString& uuid) {
    updateWith(uuid,
               [&](const TavrionModel& r) { return StateUpdateService::updateCecOnOff(r, on, sendRequest); });
}

void ZebControlViewModel::updateChatInputSelector(ChatSelector selector, bool sendRequest,
                                                  const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return StateUpdateService::updateChatInputSelector(r, selector, sendRequest);
    });
}

void ZebControlViewModel::updateBtAutoConnect(bool on, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return StateUpdateService::updateBtAutoConnect(r, on, sendRequest);
    });
}

void ZebControlViewModel::updateTvAudioDelay(double ms, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return StateUpdateService::updateTvAudioDelay(r, ms, sendRequest);
    });
}

void ZebControlViewModel::updateHdmiAudioDelay(double ms, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return StateUpdateService::updateHdmiAudioDelay(r, ms, sendRequest);
    });
}

void ZebControlViewModel::updateUsbAudioDelay(double ms, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return StateUpdateService::updateUsbAudioDelay(r, ms, sendRequest);
    });
}

void ZebControlViewModel::updatePowerOnSound(bool on, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return StateUpdateService::updatePowerOnSound(r, on, sendRequest);
    });
}

void ZebControlViewModel::updateLighting(bool on, bool sendRequest, const QString& uuid) {
    updateWith(uuid,
               [&](const TavrionModel& r) { return StateUpdateService::updateLighting(r, on, sendRequest); });
}

void ZebControlViewModel::updateAutoOffDuration(double minutes, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return StateUpdateService::updateAutoOffDuration(r, minutes, sendRequest);
    });
}

void ZebControlViewModel::updateLedIndex(qint64 ledIndex, bool sendRequest, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return StateUpdateService::updateLedIndex(r, ledIndex, sendRequest);
    });
    // Runs on every call, even when the set was not found or is not the selected one.
    themeDataProvider().updateTheme();
}

void ZebControlViewModel::updateSelector(Selector selector, bool sendRequest, const QString& uuid) {
    const auto record = tavrionRecord(uuid);
    // For an unknown set, or an input that is unchanged, nothing is stored and the audio-input
    // tracker's timers are left alone.
    if (!record || record->selector() == selector) return;
    const Selector old = record->selector();
    // The resolved identifier, so an empty uuid becomes the selected set's own; refreshScreen and
    // the tracker both receive it.
    const QString id = record->uuid();
    // Stored before the tracker is touched, so a tracker failure caught below cannot keep the new
    // input out of the record.
    refreshScreen(StateUpdateService::updateSelector(*record, selector, sendRequest), id);
    try {
        logger().info(QStringLiteral("Selector changed: uuid=%1 from=%2 to=%3 (cancel timer for old)")
                          .arg(id, enumName(old), enumName(selector)));
        // The timer of the input being left is cancelled before one is ensured for the new input.
        audioInputTrackerProvider().cancelTimer(id, old);
        audioInputTrackerProvider().ensureTimerIfPending(id, selector);
    } catch (const std::exception& error) {
        logger().debug(QStringLiteral("Audio-input tracking skipped: ") + QString::fromUtf8(error.what()));
    }
}

void ZebControlViewModel::updateOPSoundLevel(double level) {
    // An empty uuid: these edits act on the selected set only.
    updateWith({}, [&](const TavrionModel& r) { return StateUpdateService::updateOPSoundLevel(r, level); });
}

void ZebControlViewModel::updateAutoOff(bool on) {
    updateWith({}, [&](const TavrionModel& r) { return StateUpdateService::updateAutoOff(r, on); });
}

void ZebControlViewModel::updateSoundModeEnable(qint64 modeNo, bool enabled) {
    updateWith({}, [&](const TavrionModel& r) {
        return StateUpdateService::updateSoundModeEnable(r, modeNo, enabled);
    });
}

void ZebControlViewModel::updateSoundModeOrder(const QList<qint64>& order) {
    updateWith({}, [&](const TavrionModel& r) { return StateUpdateService::updateSoundModeOrder(r, order); });
}

void ZebControlViewModel::updateCustomEqValue(int band, double value) {
    updateWith(
        {}, [&](const TavrionModel& r) { return AudioControlService::updateCustomEqValue(r, band, value); });
}

void ZebControlViewModel::updateCustomEqValueFrontRear(int band, double value) {
    updateWith({}, [&](const TavrionModel& r) {
        return AudioControlService::updateCustomEqValueFrontRear(r, band, value);
    });
}

void ZebControlViewModel::updateSoundModeOrderEnable(const QByteArray& detail, const QString& uuid) {
    updateWith(uuid, [&](const TavrionModel& r) {
        return StateUpdateService::updateSoundModeOrderEnable(r, detail);
    });
}

void ZebControlViewModel::updateCustomEqValueFrontRearAll(const QByteArray& parameters, const QString& uuid) {
    const auto record = tavrionRecord(uuid);
    if (!record) return;
    // When the service yields no record, nothing is stored.
    if (auto next = StateUpdateService::updateCustomEqValueFrontRearAll(*record, parameters))
        refreshScreen(*next, uuid);
}

void ZebControlViewModel::updatePrimaryColor(const ArgbColor& left, const ArgbColor& right, qint64 ledIndex,
                                             bool sendRequest, const QString& uuid) {
    const auto record = tavrionRecord(uuid);
    if (!record) return;
    // Sent before storing; without a device link only the record changes.
    if (sendRequest && record->tavrionDevice())
        sendPrimaryColor(*record->tavrionDevice(), left, right, ledIndex);
    refreshScreen(record->copyWith({.leftPrimaryColor = left, .rightPrimaryColor = right}), uuid);
}

void ZebControlViewModel::updatePrimaryColorSetting(qint64 ledIndex, Side side, double level,
                                                    bool sendRequest, const QString& uuid) {
    const auto record = tavrionRecord(uuid);
    if (!record) return;
    // stored is the level before this change; without one (colour set or side missing) no request
    // goes out. Example: stored 2.4 and new 2.6 round to 2 and 3, so a request is sent; 2.4 to
    // 2.45 both round to 2, so nothing is sent.
    const std::optional<double> stored = storedLevel(*record, ledIndex, side);
    // Built before any request; the colours are added to it only when a request is sent.
    TavrionModel next = record->updatePrimaryColorSetting(ledIndex, side, level);
    // The lamp shows whole levels: a drag sends each level once, as it is reached.
    if (sendRequest && stored && std::round(*stored) != std::round(level)) {
        // The lamp table of the set being changed: another edition has other colours.
        const auto tableColor = [&record, ledIndex](Side s, double l) {
            return NeckSpeakerLedColors::getColor(ledIndex, std::lround(l), s, record->model(),
                                                  record->region());
        };
        // The other lamp keeps the very colour it shows, which the set reported or was last sent,
        // as long as that colour is of the level its slider shows; else it gets that level's colour.
        const Side other = side == Side::left ? Side::right : Side::left;
        // A missing level on the other side counts as 0.
        const double otherLevel = storedLevel(*record, ledIndex, other).value_or(0);
        ArgbColor otherColor = other == Side::left ? record->leftPrimaryColor() : record->rightPrimaryColor();
        // Example: the other lamp's colour lies nearest the level-3 table colour and its slider
        // shows 2.6, which rounds to 3, so the colour is kept. With the slider at 1.2, which
        // rounds to 1, it would be replaced by the level-1 table colour.
        if (_findNearestLevel(otherColor, ledIndex, other, record->model(), record->region()) !=
            std::lround(otherLevel))
            otherColor = tableColor(other, otherLevel);
        // The moved side always gets the table colour of its new level, rounded inside tableColor.
        const ArgbColor moved = tableColor(side, level);
        const ArgbColor& left = side == Side::left ? moved : otherColor;
        const ArgbColor& right = side == Side::right ? moved : otherColor;
        if (record->tavrionDevice()) sendPrimaryColor(*record->tavrionDevice(), left, right, ledIndex);
        // The record tells what the lamps show now.
        next = next.copyWith({.leftPrimaryColor = left, .rightPrimaryColor = right});
    }
    // Stored even when no request went out, so the slider level is kept in every case.
    refreshScreen(next, uuid);
}

QList<CustomEqPtr> ZebControlViewModel::copiedSlots(const TavrionModel& record) {
    QList<CustomEqPtr> eqs;
    for (const CustomEqPtr& eq : record.customEq())
        eqs.append(std::make_shared<const CustomEq>(eq->name(), eq->eqValues(), eq->baseSoundMode()));
    return eqs;
}

void ZebControlViewModel::updateCustomEq(int slot, const QList<double>& values,
                                         const SoundModePtr& baseSoundMode, bool sendRequest,
                                         const QString& uuid) {
    const auto record = tavrionRecord(uuid);
    if (!record) return;
    QList<CustomEqPtr> eqs = copiedSlots(*record);
    // An out-of-range slot is logged, and nothing is sent or stored.
    if (slot < 0 || slot >= eqs.size()) {
        logger().warning(QStringLiteral("Custom slot %1 does not exist on the set").arg(slot));
        return;
    }
    const CustomEqPtr& old = eqs[slot];
    eqs[slot] = std::make_shared<const CustomEq>(old->name(), values,
                                                 baseSoundMode ? baseSoundMode : old->baseSoundMode());
    if (sendRequest && record->tavrionDevice())
        record->tavrionDevice()->setPresetParameterRequest(slot, *eqs[slot]);
    TavrionModel next = *record;
    // The combined front-rear display is turned off once the new values make the halves differ; it
    // is never turned on here.
    if (next.displayBothFrontRearEq() && halvesDiffer(values))
        next = next.copyWith({.displayBothFrontRearEq = false});
    refreshScreen(next.updateCustomEq(eqs), uuid);
}

void ZebControlViewModel::updateCustomEqName(int slot, const QString& name, bool sendRequest,
                                             const QString& uuid) {
    const auto record = tavrionRecord(uuid);
    if (!record) return;
    QList<CustomEqPtr> eqs = copiedSlots(*record);
    if (slot < 0 || slot >= eqs.size()) {
        logger().warning(QStringLiteral("Custom slot %1 does not exist on the set").arg(slot));
        return;
    }
    // The name is sent before storing; the slot's values and base mode carry over.
    if (sendRequest && record->tavrionDevice()) record->tavrionDevice()->setPresetNameRequest(slot, name);
    const CustomEqPtr& old = eqs[slot];
    eqs[slot] = std::make_shared<const CustomEq>(name, old->eqValues(), old->baseSoundMode());
    refreshScreen(record->updateCustomEq(eqs), uuid);
}

void ZebControlViewModel::updateCustomEqValueRearFollowFront() {
    const auto record = tavrionRecord({});
    // Before its initial information a set has no device eqs to combine.
    if (!record || record->customEq().isEmpty()) return;
    QList<CustomEqPtr> eqs = copiedSlots(*record);
    const auto& link = record->tavrionDevice();
    constexpr qsizetype kHalf = SoundMode::bandCount / 2;
    // At most the first three slots are handled; each one whose halves differ gets the front half
    // copied onto the rear and is sent.
    for (int slot = 0; slot < eqs.size() && slot < 3; ++slot) {
        QList<double> values = eqs[slot]->eqValues();
        if (!halvesDiffer(values)) continue;
        // Example: rear band i + bandCount / 2 takes the value of front band i.
        for (qsizetype band = 0; band < kHalf; ++band) values[band + kHalf] = values[band];
        eqs[slot] = std::make_shared<const CustomEq>(eqs[slot]->name(), values, eqs[slot]->baseSoundMode());
        if (link) link->setPresetParameterRequest(slot, *eqs[slot]);
    }
    // The slot of the current custom mode (0 without a sound mode) is sent again, even when the
    // loop left it unchanged or has already sent it.
    const int current = record->soundMode() ? record->soundMode()->customNo() : 0;
    if (link && current < eqs.size()) link->setPresetParameterRequest(current, *eqs[current]);
    // Stored for the selected set whether or not any slot changed.
    refreshScreen(record->updateCustomEq(eqs), {});
}

void ZebControlViewModel::updateDisplayBothFrontRearEq(bool value) {
    // Only the record changes; nothing is sent.
    updateWith({}, [&](const TavrionModel& r) { return r.copyWith({.displayBothFrontRearEq = value}); });
}

void ZebControlViewModel::updateNewFirmwareAvailable(bool value) {
    updateWith({}, [&](const TavrionModel& r) { return r.copyWith({.isNewFirmwareAvailable = value}); });
}

void ZebControlViewModel::updateNewFirmwareAvailableButtonVisible(bool value) {
    updateWith({}, [&](const TavrionModel& r) {
        return r.copyWith({.isNewFirmwareAvailableButtonVisible = value});
    });
}

// ---- Screen operations ----

QString ZebControlViewModel::getSoundModeName(qint64 modeNo) const {
    const SoundModePtr mode = state_.getSoundMode(modeNo);
    if (!mode) return QString();
    // Modes outside the custom range keep their own names.
    if (mode->modeNo() < SoundMode::firstCustomModeNo || mode->modeNo() > SoundMode::lastCustomModeNo)
        return mode->name();
    const int slot = mode->customNo();
    // Before the set's initial information there are no eqs: the mode's own name stands in.
    if (slot >= state_.customEq().size()) return mode->name();
    const CustomEqPtr& eq = state_.customEq()[slot];
    const bool stereo = eq->baseSoundMode() && eq->baseSoundMode()->name() == QLatin1String("Stereo");
    // Example: a slot named Movie whose base mode is named Stereo shows as "[Stereo] Movie".
    return stereo ? QStringLiteral("[Stereo] ") + eq->name() : eq->name();
}

void ZebControlViewModel::getPrimaryColor() {
    const auto record = tavrionRecord({});
    // No record changes here; the request goes only to the selected set's device link.
    if (record && record->tavrionDevice()) record->tavrionDevice()->getPrimaryColorRequest();
}

void ZebControlViewModel::blinkLed(int value) {
    // Takes the link from the published state rather than from the list of sets.
    if (state_.tavrionDevice()) state_.tavrionDevice()->setBlinkLedRequest(value);
}

void ZebControlViewModel::rebootTransmitter() {
    const auto record = tavrionRecord({});
    if (record && record->tavrionDevice()) record->tavrionDevice()->setRebootRequest(0);
}

void ZebControlViewModel::skyworksPairing() {
    const auto record = tavrionRecord({});
    if (record && record->tavrionDevice()) record->tavrionDevice()->skyworksPairingRequest(1);
}

void ZebControlViewModel::startMemoryDiagnostic() {
    const auto& link = state_.tavrionDevice();
    if (!link) return;
    // The capture is cleared before starting, so an earlier run's results are gone even when the
    // device refuses.
    selfDiagnosticCaptureProvider().reset();
    // On a refused start the busy message is shown when a message area exists, and neither the
    // loading indicator nor the request follows.
    if (!link->startMemoryDiagnostic()) {
        UIFeedbackService::showSnackBarDiagnosticBusy(screenContext_);
        return;
    }
    // Loading starts at progress 0 before the information request goes out.
    loadingProvider().update(true);
    loadingProgressProvider().update(0);
    link->getDiagnosticInfoRequest();
}

bool ZebControlViewModel::getDiagnosticInfoRequest(const QString& filePath,
                                                   std::function<void(bool saved)> finished) {
    const auto& link = state_.tavrionDevice();
    if (!link) return false;
    // An end reported while the request starts belongs to a download that this one replaced.
    logFileDownloadFinished_ = nullptr;
    // On failure the old callback is already cleared and the new one is never kept, so no callback
    // waits.
    if (!link->getDiagnosticInfoRequest(filePath, true)) return false;
    // Kept only after the start succeeded.
    logFileDownloadFinished_ = std::move(finished);
    return true;
}
