/*
 * Checks SoundModeUtils::getCurrentSoundModeName on model records built with copyWith. Preset
 * modes give their own name, and modes 6 to 8 give the name of the matching custom equalizer slot.
 * No sound mode gives an empty name, and a slot that the list does not yet hold falls back to the
 * mode's name and is logged.
 */
#include "model/utils/sound_mode_utils.h"
#include "model/state/tavrion_model.h"

#include "log_capture.h"

#include <gtest/gtest.h>

TEST(SoundModeUtils, CurrentNameComesFromThePresetOrTheDeviceSlot) {
    const TavrionModel base({.model = Model::xvq20s, .region = Region::cindral});
    const auto slotEq = [&](const char* name) {
        return std::make_shared<const CustomEq>(QString::fromUtf8(name), QList<double>(24, 12.0),
                                                base.getSoundMode());
    };
    // Three slots for modes 6, 7 and 8, so mode 8 reads index 2, "Quiet".
    const QList<CustomEqPtr> deviceSlots{slotEq("Mine"), slotEq("Raid night"), slotEq("Quiet")};
    struct Case {
        std::optional<int> modeNo;
        QList<CustomEqPtr> eqs;
        const char* name;
    };
    const Case cases[] = {
        {std::nullopt, deviceSlots, ""},
        {5, deviceSlots, "Game2(Horror)"},
        {6, deviceSlots, "Mine"},
        {8, deviceSlots, "Quiet"},
        {9, deviceSlots, "Live"},
        // Slots not read yet: the mode's own name rather than a read past the list.
        {7, {}, "Custom2"},
        {8, {deviceSlots[0]}, "Custom3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TavrionModel record = base.copyWith(
            {.soundMode = c.modeNo ? base.getSoundMode(*c.modeNo) : nullptr, .customEq = c.eqs});
        EXPECT_EQ(SoundModeUtils::getCurrentSoundModeName(record), c.name);
    }
}

TEST(SoundModeUtils, AMissingSlotIsLogged) {
    LogCapture log;
    // Mode 7 is slot index 1 (7 − 6), so when the record holds no equalizers the log line names
    // slot 1.
    const TavrionModel record({.soundMode = SoundMode::custom(7, QStringLiteral("Custom2"))});
    EXPECT_EQ(SoundModeUtils::getCurrentSoundModeName(record), "Custom2");
    EXPECT_TRUE(log.contains(QStringLiteral("No custom equalizer for slot 1")));
}
