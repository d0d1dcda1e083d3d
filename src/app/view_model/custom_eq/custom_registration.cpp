/*
 * Builds the Register tab's data from the set's record. registerSources pairs each sound mode, in
 * the user's order, with its custom slot. registerWriteFor turns a chosen source row and
 * destination slot into the values and base mode to write. initRegistrationSelection and
 * mobileRegisterEnabled set and check the indices kept in AdvancedCustomState: positions index the
 * list from registerSources, and slots index customEq, capped at three destinations.
 * TabletOperationLock lets one desktop operation run at a time: run takes the lock, and armRelease
 * frees it through the scheduler after kHold.
 */
#include "view_model/custom_eq/custom_registration.h"

#include "services/update_rounding.h"

#include <algorithm>

QString RegisterSource::sourceName() const {
    return slot && slot->baseSoundMode() ? slot->baseSoundMode()->name() : QString();
}

QList<double> RegisterSource::values() const {
    // A custom row reports its slot's live values. A preset row widens the mode's integer values
    // to doubles.
    if (slot) return slot->eqValues();
    QList<double> values;
    for (const int value : mode->eqvalue()) values.append(value);
    return values;
}

std::vector<RegisterSource> registerSources(const TavrionModel& record) {
    std::vector<RegisterSource> sources;
    const auto& customSlots = record.customEq();
    for (const qint64 modeNo : record.soundModeOrder()) {
        RegisterSource source{record.getSoundMode(modeNo), nullptr};
        if (SoundMode::isCustomModeNo(modeNo)) {
            // Custom mode numbers start at firstCustomModeNo, so the slot is the offset from it:
            // the second custom mode maps to slot 1. A slot past the end of the set's list leaves
            // the row with no slot.
            const int slot = static_cast<int>(modeNo) - SoundMode::firstCustomModeNo;
            if (slot < customSlots.size()) source.slot = customSlots[slot];
        }
        sources.push_back(std::move(source));
    }
    return sources;
}

int registerDestinationCount(const TavrionModel& record) {
    // The count is capped at three: five slots give 3, two give 2, and none gives 0.
    return static_cast<int>(std::min<qsizetype>(3, record.customEq().size()));
}

std::optional<RegisterWrite> registerWriteFor(const TavrionModel& record, int position, int slot) {
    const auto sources = registerSources(record);
    if (position < 0 || position >= static_cast<int>(sources.size())) return std::nullopt;
    if (slot < 0 || slot >= registerDestinationCount(record)) return std::nullopt;
    const RegisterSource& source = sources[position];
    RegisterWrite write;
    // A slot row's values are rounded to whole numbers and keep the slot's base mode. A preset row
    // uses the preset itself as its base.
    if (source.slot) {
        for (const double value : source.slot->eqValues())
            write.values.append(static_cast<double>(roundHalfAway(value)));
        write.base = source.slot->baseSoundMode();
    } else {
        write.values = source.values();
        write.base = source.mode;
    }
    return write;
}

void initRegistrationSelection(AdvancedCustomState& state, const TavrionModel& record) {
    const SoundModePtr& current = record.soundMode();
    if (!current || record.soundModeOrder().isEmpty()) return;
    const auto& order = record.soundModeOrder();
    const auto found = std::find(order.begin(), order.end(), static_cast<qint64>(current->modeNo()));
    const int position = found == order.end() ? 0 : static_cast<int>(found - order.begin());
    state._regPresetIndex = position;
    state._expandedRegPresetIndex = position;
    // A custom current mode preselects its own slot, clamped into the list. For example, customNo
    // 4 with two slots gives 1, and with no slots the upper bound max(0, -1) is 0.
    int slot = 0;
    if (SoundMode::isCustomModeNo(current->modeNo()))
        slot =
            std::clamp(current->customNo(), 0, std::max(0, static_cast<int>(record.customEq().size()) - 1));
    state._regSlotIndex = slot;
    state._expandedRegSlotIndex = slot;
}

bool mobileRegisterEnabled(const AdvancedCustomState& state, const TavrionModel& record) {
    return state._mobileRegPresetIndex >= 0 && state._mobileRegPresetIndex < record.soundModeOrder().size() &&
           state._mobileRegSlotIndex >= 0 && state._mobileRegSlotIndex < registerDestinationCount(record);
}

bool isRegistrationSetLost(const TavrionModel* record) {
    if (record == nullptr) return false;
    return record->transmitterConnectionState() == ZebConnectionState::disconnected ||
           !record->neckspeakerConnected();
}

bool TabletOperationLock::run(const std::function<void()>& operation) {
    // Any request made while the lock is held is dropped, including during the hold after the last
    // operation.
    if (_tabletOperationBusy) return false;
    _tabletOperationBusy = true;
    if (onChanged) onChanged();
    try {
        operation();
    } catch (...) {
        armRelease();
        throw;
    }
    armRelease();
    return true;
}

void TabletOperationLock::armRelease() {
    // Cancelling first leaves only one pending release, so each new operation restarts the full
    // hold.
    cancelTimer(scheduler_, _tabletOperationUnlockTimer);
    _tabletOperationUnlockTimer = scheduler_.singleShot(kHold, [this] {
        _tabletOperationUnlockTimer = kNoTimer;
        _tabletOperationBusy = false;
        if (onChanged) onChanged();
    });
}
