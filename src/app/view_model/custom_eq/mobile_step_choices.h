#pragma once

#include "model/state/tavrion_model.h"
#include "view_model/custom_eq/custom_registration.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The choices of the phone form's step-by-step registration and swap, decided without pixels: what a
// tap on a row or a step's tile does to the dialog's state, and what the previews may read.

// ---- Registration steps ----

// Source `position` chosen: it becomes the desktop tab's source too, and the destination step opens.
void chooseMobileRegSource(AdvancedCustomState& state, int position);
// Destination `slot` chosen: it becomes the desktop tab's destination and selected unit slot; both
// steps close.
void chooseMobileRegSlot(AdvancedCustomState& state, int slot);
// A registration step's tile: opens `step`, or closes it when it is the open one.
void toggleMobileRegistrationStep(AdvancedCustomState& state, int step);
// The Register footer wrote and "Continue the action." is ticked: the choice carries over to the desktop
// tab and the steps start again with nothing chosen.
void restartMobileRegistration(AdvancedCustomState& state);

// ---- Swap steps ----

// One step of the swap chooser: what a choice in it sets, which step opens next and which step's title
// comes into view afterwards. Steps 1 and 2 choose a slot, step 3 an action.
struct MobileStepParam {
    int step = 0;
    int (*selectedIndex)(const AdvancedCustomState&) = nullptr;
    void (*setSelected)(AdvancedCustomState&, int) = nullptr;
    int nextStep = 0;
    int titleKey = 0;
    void (*setAction)(AdvancedCustomState&, ActionType) = nullptr;
};
[[nodiscard]] const std::array<MobileStepParam, 3>& mobileStepParams();

// A row of swap step `step` chosen (an index in steps 1 and 2, an action in step 3): clears every
// highlight, records the choice and answers the step whose title is to be brought into view; none for
// any other combination, which changes nothing but the highlights.
[[nodiscard]] std::optional<int> handleMobileSelect(AdvancedCustomState& state, int step,
                                                    std::optional<ActionType> action,
                                                    std::optional<int> index);
// A swap step's tile: opens step `step` (true) or, when it is the open one, closes every step (false).
[[nodiscard]] bool toggleMobileSwapStep(AdvancedCustomState& state, int step);
void clearMobileStepHighlights(AdvancedCustomState& state);
// After Execute with "Continue the action." ticked: the swap steps start again with nothing chosen.
void restartMobileSwap(AdvancedCustomState& state);

// The chosen unit slot while it still is one of the set's slots; none when nothing is chosen or the
// record no longer holds it (the set's slots changed since the choice).
[[nodiscard]] CustomEqPtr chosenMobileDeviceSlot(const AdvancedCustomState& state,
                                                 const TavrionModel& record);
// The chosen application slot, when one of the ten is chosen.
[[nodiscard]] CustomEqPtr chosenMobileAppSlot(const AdvancedCustomState& state,
                                              const QList<CustomEqPtr>& appSlots);
