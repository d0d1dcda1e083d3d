#pragma once

#include "model/state/tavrion_model.h"
#include "platform/scheduler.h"
#include "view_model/custom_eq/action_type.h"
#include "view_model/custom_eq/swap_history_entry.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The tab the custom-registration dialog showed last in this run; every opening starts on it.
struct SavedRegistrationTab {
    int _savedTabIndex = 0;
};

// One undo step of the Register tab: the slot and its equalizer before the write.
struct RegisterHistoryEntry {
    int index = 0;
    CustomEqPtr prevDevice;
};

// Everything the custom-registration dialog remembers while it is open, for both of its forms and all
// of its tabs; the two forms read and write the same fields, so a change of form loses nothing.
struct AdvancedCustomState {
    // Frame
    int _lastTabletTabIndex = -1;
    bool _closingOnDisconnect = false;
    // Register tab
    int _regPresetIndex = 0;
    int _regSlotIndex = 0;
    std::optional<int> _expandedRegPresetIndex;
    int _expandedRegSlotIndex = 0;
    bool _regPresetScrollScheduled = false;
    std::vector<RegisterHistoryEntry> _registerHistory;
    std::optional<int> _animatedRegSlotIndex;
    std::optional<QString> _previousRegBaseName;
    std::optional<QList<double>> _previousRegEqValues;
    bool _regSlideIsUndo = false;
    // Swap with app tab
    int _selectedDeviceIndex = 0;
    int _selectedAppIndex = 0;
    std::optional<int> _expandedSwapDeviceIndex;
    std::optional<int> _expandedSwapAppIndex;
    std::optional<int> _swapCollapseDeviceIndex;
    std::optional<int> _swapCollapseAppIndex;
    std::optional<int> _swapExpandDeviceIndex;
    std::optional<int> _swapExpandAppIndex;
    std::vector<SwapHistoryEntry> _swapHistory;
    // Phone steps
    int _registrationStep = 1;
    int _mobileRegPresetIndex = -1;
    int _mobileRegSlotIndex = -1;
    bool _continueRegistration = false;
    int _swapStep = 1;
    int _mobileSwapDeviceIndex = -1;
    int _mobileSwapAppIndex = -1;
    std::optional<ActionType> _mobileSwapAction;
    bool _continueSwap = false;
    std::map<int, bool> _stepHighlights{{1, false}, {2, false}, {3, false}};
};

// One row of the Register tab's source list.
struct RegisterSource {
    SoundModePtr mode;
    // The set's slot for a custom mode it has; none for a preset or a slot the set lacks.
    CustomEqPtr slot;
    [[nodiscard]] QString title() const { return slot ? slot->name() : mode->name(); }
    // The mode the row names as its source; empty for a preset or a missing slot.
    [[nodiscard]] QString sourceName() const;
    [[nodiscard]] QList<double> values() const;
};

// The set's sound modes in the user's order, disabled ones too.
[[nodiscard]] std::vector<RegisterSource> registerSources(const TavrionModel& record);
// How many of the set's custom slots can be registered into: at most three.
[[nodiscard]] int registerDestinationCount(const TavrionModel& record);

// What a registration writes into a slot: whole-numbered values and the base mode.
struct RegisterWrite {
    QList<double> values;
    SoundModePtr base;
};
// The write of source `position` into `slot`; none when either is not in the present lists.
[[nodiscard]] std::optional<RegisterWrite> registerWriteFor(const TavrionModel& record, int position,
                                                            int slot);

// Source and destination chosen from the set's current sound mode, as the dialog opens.
void initRegistrationSelection(AdvancedCustomState& state, const TavrionModel& record);

// The phone footer's Register: a source and a slot chosen within the present lists.
[[nodiscard]] bool mobileRegisterEnabled(const AdvancedCustomState& state, const TavrionModel& record);

// A set counts as lost while its transmitter is gone or its neck speaker is off; no record is not lost.
[[nodiscard]] bool isRegistrationSetLost(const TavrionModel* record);

// Lets one operation of the desktop tabs run at a time and drops every request until 1500 ms after the
// last one returned (or threw).
class TabletOperationLock {
public:
    static constexpr std::chrono::milliseconds kHold{1500};

    explicit TabletOperationLock(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~TabletOperationLock() { cancelTimer(scheduler_, _tabletOperationUnlockTimer); }
    TabletOperationLock(const TabletOperationLock&) = delete;
    TabletOperationLock& operator=(const TabletOperationLock&) = delete;

    [[nodiscard]] bool busy() const { return _tabletOperationBusy; }
    // Runs `operation` unless the lock is held; false when it was dropped. An exception of the
    // operation is passed on once the release is armed.
    bool run(const std::function<void()>& operation);
    // Told whenever the lock is taken or released.
    std::function<void()> onChanged;

private:
    void armRelease();

    Scheduler& scheduler_;
    bool _tabletOperationBusy = false;
    TimerId _tabletOperationUnlockTimer = kNoTimer;
};
