/*
 * Applies the phone form's step taps to AdvancedCustomState. A value of 0 in _registrationStep or
 * _swapStep means no step is open, and -1 in the mobile indices means nothing is chosen.
 * Registration choices are mirrored into the desktop tab's indices, so switching forms keeps them.
 * Swap choices go through the table from mobileStepParams, indexed by step minus one. Chosen
 * indices are checked against the present slot lists only when they are read.
 */
#include "view_model/custom_eq/mobile_step_choices.h"

void chooseMobileRegSource(AdvancedCustomState& state, int position) {
    state._mobileRegPresetIndex = position;
    state._regPresetIndex = position;
    state._registrationStep = 2;
}

void chooseMobileRegSlot(AdvancedCustomState& state, int slot) {
    state._mobileRegSlotIndex = slot;
    state._regSlotIndex = slot;
    state._selectedDeviceIndex = slot;
    state._registrationStep = 0;
}

void toggleMobileRegistrationStep(AdvancedCustomState& state, int step) {
    state._registrationStep = state._registrationStep == step ? 0 : step;
}

void restartMobileRegistration(AdvancedCustomState& state) {
    // The mobile choices are copied out before they are reset to -1. In the reverse order, the
    // desktop tab would receive -1.
    state._regPresetIndex = state._mobileRegPresetIndex;
    state._regSlotIndex = state._mobileRegSlotIndex;
    state._selectedDeviceIndex = state._mobileRegSlotIndex;
    state._expandedRegSlotIndex = state._mobileRegSlotIndex;
    state._mobileRegPresetIndex = -1;
    state._mobileRegSlotIndex = -1;
    state._registrationStep = 1;
}

const std::array<MobileStepParam, 3>& mobileStepParams() {
    // Each step's setter moves _swapStep itself, to the same step its nextStep names. Step 3 has
    // no index accessors, only setAction, which closes every step by setting 0. Its titleKey of 1
    // brings the first step's title back into view after the action.
    static const std::array<MobileStepParam, 3> params{{
        {1, [](const AdvancedCustomState& s) { return s._mobileSwapDeviceIndex; },
         [](AdvancedCustomState& s, int index) {
             s._mobileSwapDeviceIndex = index;
             s._swapStep = 2;
         },
         2, 2, nullptr},
        {2, [](const AdvancedCustomState& s) { return s._mobileSwapAppIndex; },
         [](AdvancedCustomState& s, int index) {
             s._mobileSwapAppIndex = index;
             s._swapStep = 3;
         },
         3, 3, nullptr},
        {3, nullptr, nullptr, 0, 1,
         [](AdvancedCustomState& s, ActionType action) {
             s._swapStep = 0;
             s._mobileSwapAction = action;
         }},
    }};
    return params;
}

void clearMobileStepHighlights(AdvancedCustomState& state) {
    for (auto& [step, on] : state._stepHighlights) on = false;
}

std::optional<int> handleMobileSelect(AdvancedCustomState& state, int step, std::optional<ActionType> action,
                                      std::optional<int> index) {
    clearMobileStepHighlights(state);
    const auto& params = mobileStepParams();
    // Only steps 1 and 2 with an index use setSelected, found at params[step - 1]. A step without
    // its kind of choice returns none, after the highlights have already been cleared.
    if ((step == 1 || step == 2) && index) {
        const MobileStepParam& param = params[step - 1];
        param.setSelected(state, *index);
        return param.titleKey;
    }
    if (step == 3 && action) {
        const MobileStepParam& param = params[2];
        param.setAction(state, *action);
        return param.titleKey;
    }
    return std::nullopt;
}

bool toggleMobileSwapStep(AdvancedCustomState& state, int step) {
    // Tapping the open step gives 0 and false. Any other step, including when none is open, opens
    // and returns true.
    const bool opening = state._swapStep != step;
    state._swapStep = opening ? step : 0;
    return opening;
}

void restartMobileSwap(AdvancedCustomState& state) {
    state._mobileSwapDeviceIndex = -1;
    state._mobileSwapAppIndex = -1;
    state._swapStep = 1;
    state._mobileSwapAction.reset();
}

CustomEqPtr chosenMobileDeviceSlot(const AdvancedCustomState& state, const TavrionModel& record) {
    const int index = state._mobileSwapDeviceIndex;
    return isDeviceSlotOf(record, index) ? record.customEq()[index] : nullptr;
}

CustomEqPtr chosenMobileAppSlot(const AdvancedCustomState& state, const QList<CustomEqPtr>& appSlots) {
    const int index = state._mobileSwapAppIndex;
    return index >= 0 && index < appSlots.size() ? appSlots[index] : nullptr;
}
