/*
 * Tests the free functions behind the phone's step-by-step swap and registration flow on an
 * AdvancedCustomState. handleMobileSelect records a choice for one step and returns the step to
 * bring into view. The toggle functions open or close steps, and chosenMobileDeviceSlot and
 * chosenMobileAppSlot turn indices into slots. Every selection case starts from the same chosen()
 * state, so the fields left untouched show what each call keeps.
 */
#include "view_model/custom_eq/mobile_step_choices.h"

#include <gtest/gtest.h>

namespace {

// Device slot 1, application slot 4 and Swap chosen, STEP 1 open again and highlighted.
AdvancedCustomState chosen() {
    AdvancedCustomState state;
    state._mobileSwapDeviceIndex = 1;
    state._mobileSwapAppIndex = 4;
    state._mobileSwapAction = ActionType::swap;
    state._swapStep = 1;
    state._stepHighlights[1] = true;
    return state;
}

}  // namespace

TEST(MobileStepChoices, AChoiceRecordsItsSlotOrActionOpensTheNextStepAndKeepsTheOthers) {
    struct Case {
        const char* what;
        int step;
        std::optional<ActionType> action;
        std::optional<int> index;
        std::optional<int> title;  // the step brought into view
        int device, app;
        std::optional<ActionType> chosenAction;
        int swapStep;
    };
    // Step 1 takes a device index, step 2 an app index and step 3 an action. An action closes
    // every step (swapStep 0) and brings step 1 into view. A step given the wrong kind of input,
    // or step 4, returns nullopt and leaves step 1 open.
    const Case cases[] = {
        {"another unit slot", 1, std::nullopt, 2, 2, 2, 4, ActionType::swap, 2},
        {"another app slot", 2, std::nullopt, 7, 3, 1, 7, ActionType::swap, 3},
        {"an action", 3, ActionType::copyToDevice, std::nullopt, 1, 1, 4, ActionType::copyToDevice, 0},
        {"a slot step without an index", 1, ActionType::copyToApp, std::nullopt, std::nullopt, 1, 4,
         ActionType::swap, 1},
        {"the action step without an action", 3, std::nullopt, 0, std::nullopt, 1, 4, ActionType::swap, 1},
        {"no such step", 4, std::nullopt, 0, std::nullopt, 1, 4, ActionType::swap, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdvancedCustomState state = chosen();
        EXPECT_EQ(handleMobileSelect(state, c.step, c.action, c.index), c.title);
        EXPECT_EQ(state._mobileSwapDeviceIndex, c.device);
        EXPECT_EQ(state._mobileSwapAppIndex, c.app);
        EXPECT_EQ(state._mobileSwapAction, c.chosenAction);
        EXPECT_EQ(state._swapStep, c.swapStep);
        EXPECT_FALSE(state._stepHighlights.at(1)) << "every choice clears the highlights";
    }
}

TEST(MobileStepChoices, ATileOpensItsStepOrClosesEveryStepWhenItIsTheOpenOne) {
    AdvancedCustomState state;
    // Per the test name, toggling the step that is already open closes all steps. So a fresh state
    // has step 1 open, toggling it returns false, and swapStep becomes 0.
    EXPECT_FALSE(toggleMobileSwapStep(state, 1));
    EXPECT_EQ(state._swapStep, 0);
    EXPECT_TRUE(toggleMobileSwapStep(state, 3));
    EXPECT_EQ(state._swapStep, 3);
    EXPECT_TRUE(toggleMobileSwapStep(state, 2));
    EXPECT_EQ(state._swapStep, 2);

    // The registration steps follow the same rule, and opening step 2 replaces whatever step was
    // open.
    toggleMobileRegistrationStep(state, 1);
    EXPECT_EQ(state._registrationStep, 0);
    toggleMobileRegistrationStep(state, 2);
    EXPECT_EQ(state._registrationStep, 2) << "one step open at a time";
}

TEST(MobileStepChoices, AChosenSlotOutsideThePresentListsIsNone) {
    const auto base = SoundMode::preset(QStringLiteral("Cinema"), QList<int>(24, 12), 3);
    QList<CustomEqPtr> three;
    for (int i = 0; i < 3; ++i)
        three.append(
            std::make_shared<const CustomEq>(QStringLiteral("S%1").arg(i), QList<double>(24, 12), base));
    const TavrionModel record({.customEq = three});
    AdvancedCustomState state;
    // Indices -1, 3 and 7 all fall outside three slots and give nullptr. Index 2 returns the very
    // pointer held in the record.
    for (const int index : {-1, 3, 7}) {
        state._mobileSwapDeviceIndex = index;
        state._mobileSwapAppIndex = index;
        EXPECT_EQ(chosenMobileDeviceSlot(state, record), nullptr) << index;
        EXPECT_EQ(chosenMobileAppSlot(state, three), nullptr) << index;
    }
    state._mobileSwapDeviceIndex = 2;
    EXPECT_EQ(chosenMobileDeviceSlot(state, record), three[2]) << "the very slot of the record";
}
