#pragma once

#include "model/state/custom_eq.h"
#include "model/state/tavrion_model.h"
#include "view_model/custom_eq/action_type.h"

#include <QList>
#include <QString>

#include <optional>

class ZebControlViewModel;

// One undo step of a copy or a swap between a device slot and an application slot. The desktop tab
// and the phone steps push the same entries into one history, and either takes them back.
// An absent key is an empty optional or a null pointer; the "prev" records are the very equalizers that
// stood in the slots before the action (slots are always replaced, never changed in place).
struct SwapHistoryEntry {
    ActionType type = ActionType::swap;
    std::optional<int> left;   // device slot: swap, copyToDevice
    std::optional<int> right;  // application slot: swap, copyToApp
    CustomEqPtr prevApp;       // swap, copyToApp
    CustomEqPtr prevDevice;    // swap, copyToDevice
    std::optional<int> prevSelectedLeft;
    std::optional<int> prevSelectedRight;

    // The entry of `action` between device slot `left` and application slot `right`, holding what the
    // slots hold now; the selections are those to bring back on undo. None while `left` is not a slot
    // of `record` or `right` not one of `appSlots`: a slot that is not there cannot be read.
    [[nodiscard]] static std::optional<SwapHistoryEntry> forAction(ActionType action, int left, int right,
                                                                   const TavrionModel& record,
                                                                   const QList<CustomEqPtr>& appSlots,
                                                                   int prevSelectedLeft,
                                                                   int prevSelectedRight);
};

// Takes one entry back on the selected set: the application slot first, then the device slot (which
// reaches the device). Neither is awaited.
void restoreSwapEntry(ZebControlViewModel& viewModel, const SwapHistoryEntry& entry);

// What a row of the swap lists showed, to slide it out after a change.
struct SwapRowSnapshot {
    QString name;
    QString baseName;
    std::optional<Model> fromModel;
    QList<double> eqValues;
};
[[nodiscard]] SwapRowSnapshot _toSwapSnapshot(const CustomEq& eq);

// Why application equalizer `app` may not be copied or swapped onto the set of `record`, in the active
// language; none when it may. The first rule that holds gives the reason.
[[nodiscard]] std::optional<QString> _copyToDeviceDisabledReason(const TavrionModel& record,
                                                                 const CustomEq& app);

// " / XV-Q20" for an equalizer carried from that model; empty without a model.
[[nodiscard]] QString registeredModelSuffix(std::optional<Model> model);
// The "Source: " text of a row: the base mode's name, and on the application side the model suffix
// after one more blank (so two blanks stand before the slash).
[[nodiscard]] QString registeredFromText(const QString& baseName, std::optional<Model> fromModel,
                                         bool withModel);
[[nodiscard]] QString registeredFromText(const CustomEq& eq, bool withModel);

// Whether `slot` is one of the set's device slots. An index left from before the record changed, or
// a set whose slots have not arrived, must not be read.
[[nodiscard]] bool isDeviceSlotOf(const TavrionModel& record, int slot);
