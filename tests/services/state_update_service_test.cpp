/*
 * Tests the record side of StateUpdateService. Each update returns a new TavrionModel with one
 * field changed, keeps the rest, and leaves the record it was given as it was. Device detail bytes
 * become sound-mode flags and order according to the model. Edited lamp indexes, unknown modes and
 * custom-slot parameters are refused when invalid, and LogCapture shows a line was logged for
 * them.
 */
#include "services/state_update_service.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// What a service call may change and must keep, without a device link: the record side of every
// update. What goes on the wire is checked end to end in the link tests.

namespace {

// Packs each int into one byte through a char cast, so a value such as 255 keeps its low eight
// bits.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

// Three custom slots named Custom1 to Custom3, each with 24 bands at 12.0, a custom base mode
// numbered 6, 7 and 8, and registered from xvq50. Tests compare against these slots to see which
// one changed.
QList<CustomEqPtr> flatSlots() {
    QList<CustomEqPtr> list;
    for (int i = 0; i < 3; ++i)
        list.append(std::make_shared<const CustomEq>(
            QStringLiteral("Custom%1").arg(i + 1), QList<double>(24, 12.0),
            SoundMode::custom(6 + i, QStringLiteral("Custom%1").arg(i + 1)), Model::xvq50));
    return list;
}

// Custom-slot parameters: slot byte, 24 band bytes, base mode number.
QByteArray slotParameters(int slot, const QList<int>& bands, int baseMode) {
    QByteArray out;
    // With 24 bands this makes 26 bytes: slot, bands, then base mode.
    out.append(static_cast<char>(slot));
    for (int b : bands) out.append(static_cast<char>(b));
    out.append(static_cast<char>(baseMode));
    return out;
}

}  // namespace

TEST(StateUpdateServiceRecord, RecordsUnroundedValuesAndKeepsOtherFields) {
    const TavrionModel base(
        {.uuid = QStringLiteral("A"), .name = QStringLiteral("Den"), .customEq = flatSlots()});
    // The value is recorded as given, 104.9, not rounded to a whole number.
    const TavrionModel usb = StateUpdateService::updateUsbAudioDelay(base, 104.9, true);
    EXPECT_DOUBLE_EQ(usb.usbAudioDelay(), 104.9);
    EXPECT_EQ(usb.customEq(), base.customEq());
    // Setting the delay back to 0.0 must give a record equal to base, which shows no other field
    // moved; this holds only because base starts at 0.0.
    EXPECT_EQ(usb.copyWith({.usbAudioDelay = 0.0}), base);

    EXPECT_DOUBLE_EQ(StateUpdateService::updateHdmiAudioDelay(base, 33.3, false).hdmiAudioDelay(), 33.3);
    EXPECT_DOUBLE_EQ(StateUpdateService::updateTvAudioDelay(base, 7.5, true).tvAudioDelay(), 7.5);
    EXPECT_DOUBLE_EQ(StateUpdateService::updateOPSoundLevel(base, 2.4).opSoundLevel(), 2.4);
    EXPECT_EQ(StateUpdateService::updateSelector(base, Selector::tv, true).selector(), Selector::tv);
    EXPECT_FALSE(StateUpdateService::updateCecOnOff(base, false, true).cecOnOff());
    EXPECT_EQ(
        StateUpdateService::updateChatInputSelector(base, ChatSelector::none, false).chatSelectorSetting(),
        ChatSelector::none);
    EXPECT_FALSE(StateUpdateService::updateBtAutoConnect(base, false, true).btAutoConnect());
    EXPECT_TRUE(StateUpdateService::updatePowerOnSound(base, true, true).powerOnSound());
    EXPECT_FALSE(StateUpdateService::updateLighting(base, false, false).lighting());
    EXPECT_FALSE(StateUpdateService::updateAutoOff(base, false).autoOff());
}

TEST(StateUpdateServiceRecord, AutoOffDurationSwitchesAutoOffWithTheMinutes) {
    struct Case {
        double minutes;
        bool autoOff;
    };
    // The duration is kept as given and auto-off follows it. Any non-zero minutes switch it on,
    // even 0.4, which would round to 0. Both 0 and -0.0 switch it off.
    const Case cases[] = {{25, true}, {0, false}, {5.4, true}, {0.4, true}, {-0.0, false}};
    const TavrionModel base({.autoOff = false, .autoOffDuration = 5});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        const TavrionModel next = StateUpdateService::updateAutoOffDuration(base, c.minutes, true);
        EXPECT_DOUBLE_EQ(next.autoOffDuration(), c.minutes);
        EXPECT_EQ(next.autoOff(), c.autoOff);
    }
}

TEST(StateUpdateServiceRecord, SoundModeDetailGivesFlagsByModeNumberAndTheOrder) {
    struct Case {
        const char* what;
        Model model;
        QByteArray detail;
        QList<bool> flags;
        QList<qint64> order;
    };
    // Twelve order bytes listing modes 11 down to 0.
    const QByteArray order12 = bytes({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    // A detail is two flag bytes followed by the order bytes. As the cases show, for 0x05 0x04
    // bits 0 and 2 of the first byte set modes 0 and 2, and bit 2 of the second byte sets mode 8.
    // Nine-mode models keep nine flags and nine order entries, 0 to 8, while xvq50 keeps all
    // twelve.
    const Case cases[] = {
        {"second generation, modes 0-8",
         Model::xvq50,
         bytes({0x3F, 0x07}) + order12,
         {true, true, true, true, true, true, true, true, true, false, false, false},
         {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"second generation, modes 9 and 11 only",
         Model::xvq50,
         bytes({0x40, 0x08}) + order12,
         {false, false, false, false, false, false, false, false, false, true, false, true},
         {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"second generation, every bit",
         Model::xvq50,
         bytes({0xFF, 0x0F}) + order12,
         QList<bool>(12, true),
         {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"successor keeps nine",
         Model::xvq20s,
         bytes({0x3F, 0x07, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
         QList<bool>(9, true),
         {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"first model keeps nine",
         Model::xvq20,
         bytes({0x05, 0x04, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 10, 11}),
         {true, false, true, false, false, false, false, false, true},
         {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TavrionModel base({.model = c.model});
        const TavrionModel next = StateUpdateService::updateSoundModeOrderEnable(base, c.detail);
        EXPECT_EQ(next.soundModeEnable(), c.flags);
        EXPECT_EQ(next.soundModeOrder(), c.order);
        // Reading a detail never changes the model it is read for.
        EXPECT_EQ(next.model(), c.model);
    }
}

TEST(StateUpdateServiceRecord, ShortSoundModeDetailLeavesTheRecordAndLogs) {
    LogCapture log;
    const TavrionModel base({.model = Model::xvq50, .soundModeEnable = QList<bool>(12, false)});
    // Thirteen bytes is one short of the two flag bytes plus twelve order bytes, so the whole
    // detail is refused rather than partly read.
    const QByteArray thirteen = bytes({0x3F, 0x07, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(StateUpdateService::updateSoundModeOrderEnable(base, thirteen), base);
    // An empty detail is refused the same way.
    EXPECT_EQ(StateUpdateService::updateSoundModeOrderEnable(base, {}), base);
    EXPECT_TRUE(log.contains("too short"));
}

TEST(StateUpdateServiceRecord, SoundModeEnableCopiesTheFlagsAndRefusesAnUnknownMode) {
    const QList<bool> flags(9, true);
    const TavrionModel base({.soundModeEnable = flags, .soundModeOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8}});
    // Clearing mode 4 builds a new flag list; base's list stays all true, and the order is not
    // touched.
    const TavrionModel next = StateUpdateService::updateSoundModeEnable(base, 4, false);
    EXPECT_FALSE(next.soundModeEnable()[4]);
    EXPECT_EQ(base.soundModeEnable(), flags);
    EXPECT_EQ(next.soundModeOrder(), base.soundModeOrder());

    LogCapture log;
    // -1 is below the list, 9 is one past the nine-entry list, and 12 is past any list; each
    // returns base unchanged.
    for (qint64 outside : {qint64(-1), qint64(9), qint64(12)}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(StateUpdateService::updateSoundModeEnable(base, outside, false), base);
    }
    EXPECT_TRUE(log.contains("not in the set's list"));

    // Reordering replaces only the order and leaves the flags as they were.
    const TavrionModel reordered =
        StateUpdateService::updateSoundModeOrder(base, {8, 7, 6, 5, 4, 3, 2, 1, 0});
    EXPECT_EQ(reordered.soundModeOrder(), (QList<qint64>{8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(reordered.soundModeEnable(), flags);
}

TEST(StateUpdateServiceRecord, LampIndexFromTheDeviceIsRecordedEvenWithoutLevels) {
    const TavrionModel base;
    // A reported index (false) is recorded even with no colour levels behind it.
    EXPECT_EQ(StateUpdateService::updateLedIndex(base, 9, false).ledIndex(), 9);
    // An edited index is accepted only where the record has colour levels; 3 is accepted here,
    // while -1, 4 and 100 are refused in the next test.
    const TavrionModel edited = StateUpdateService::updateLedIndex(base, 3, true);
    EXPECT_EQ(edited.ledIndex(), 3);
    EXPECT_EQ(edited.primaryColorSettings(), base.primaryColorSettings());
    EXPECT_EQ(edited.leftPrimaryColor(), base.leftPrimaryColor());
}

TEST(StateUpdateServiceRecord, EditedLampIndexWithoutLevelsLeavesTheRecordAndLogs) {
    LogCapture log;
    const TavrionModel base({.ledIndex = 1});
    for (qint64 index : {qint64(-1), qint64(4), qint64(100)}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(StateUpdateService::updateLedIndex(base, index, true), base);
    }
    // Only the line for index 4 is checked; the lines for the other refused indexes are not
    // asserted.
    EXPECT_TRUE(log.contains("Lamp index 4 has no colour levels"));
}

TEST(StateUpdateServiceRecord, CustomSlotParametersReplaceOneSlotAndForgetTheSourceModel) {
    const TavrionModel base({.model = Model::xvq50, .customEq = flatSlots()});
    QList<int> bands(24, 12);
    bands[0] = 20;
    bands[12] = 20;
    // Slot byte 2 picks the second entry, customEq()[1], so slots count from 1. Bands 0 and 12 are
    // raised to 20 and the base mode is 3.
    const auto next = StateUpdateService::updateCustomEqValueFrontRearAll(base, slotParameters(2, bands, 3));
    ASSERT_TRUE(next.has_value());
    ASSERT_EQ(next->customEq().size(), 3);
    EXPECT_DOUBLE_EQ(next->customEq()[1]->eqValues()[0], 20.0);
    EXPECT_DOUBLE_EQ(next->customEq()[1]->eqValues()[12], 20.0);
    EXPECT_EQ(next->customEq()[1]->baseSoundMode()->modeNo(), 3);
    // The slot keeps its name; only its values and base mode change.
    EXPECT_EQ(next->customEq()[1]->name(), QStringLiteral("Custom2"));
    EXPECT_EQ(next->customEq()[0]->eqValues(), base.customEq()[0]->eqValues());
    EXPECT_EQ(next->customEq()[2]->baseSoundMode(), base.customEq()[2]->baseSoundMode());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Every slot is a new object, even the two whose values are untouched, because each one
        // drops its registered-from model.
        EXPECT_NE(next->customEq()[i], base.customEq()[i]);
        EXPECT_FALSE(next->customEq()[i]->registeredFromModel().has_value());
    }
    // This stays set because bands 0 and 12, the first band of each half, got the same value; the
    // next test shows it clearing when the halves differ.
    EXPECT_TRUE(next->displayBothFrontRearEq());
    // The record it was given is untouched.
    EXPECT_DOUBLE_EQ(base.customEq()[1]->eqValues()[0], 12.0);
    EXPECT_EQ(base.customEq()[1]->registeredFromModel(), Model::xvq50);
}

TEST(StateUpdateServiceRecord, CustomSlotParametersClearBothHalvesShownOnlyWhenTheyDiffer) {
    struct Case {
        const char* what;
        bool showBoth;
        int rearBand3;
        bool expected;
    };
    const Case cases[] = {
        {"equal halves keep it", true, 12, true},
        {"one differing band clears it", true, 13, false},
        {"already cleared stays cleared", false, 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TavrionModel base({.customEq = flatSlots(), .displayBothFrontRearEq = c.showBoth});
        QList<int> bands(24, 12);
        // Band 15 is rear band 3 (12 + 3), so 13 makes the rear half differ from the front, which
        // is flat at 12.
        bands[15] = c.rearBand3;
        const auto next =
            StateUpdateService::updateCustomEqValueFrontRearAll(base, slotParameters(2, bands, 0));
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->displayBothFrontRearEq(), c.expected);
    }
}

TEST(StateUpdateServiceRecord, CustomSlotParametersNamingNoSlotOrTooShortAreIgnored) {
    LogCapture log;
    const TavrionModel base({.customEq = flatSlots()});
    const QList<int> flat(24, 12);
    struct Case {
        const char* what;
        QByteArray parameters;
    };
    // Slots 0, 4 and 255 fall outside 1 to 3. Twenty-five bytes lacks the base-mode byte. An empty
    // array has no slot byte at all.
    const Case cases[] = {
        {"slot 0", slotParameters(0, flat, 0)},
        {"slot 4", slotParameters(4, flat, 0)},
        {"slot 255", slotParameters(255, flat, 0)},
        {"25 bytes", slotParameters(1, flat, 0).first(25)},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(StateUpdateService::updateCustomEqValueFrontRearAll(base, c.parameters).has_value());
    }
    // A set whose custom slots are not known yet cannot take one.
    EXPECT_FALSE(
        StateUpdateService::updateCustomEqValueFrontRearAll(TavrionModel(), slotParameters(1, flat, 0)));
    // One log line for each refused call: the five table cases plus the record with no custom
    // slots.
    EXPECT_EQ(log.lines().size(), 6);
}

// Base mode 77 is not one of this set's modes, so the slot takes getSoundMode(0). For xvq20s in
// region cindral that mode is named "Game1(RPG)".
TEST(StateUpdateServiceRecord, AnUnknownBaseModeTakesTheSetsFirstMode) {
    const TavrionModel base({.model = Model::xvq20s, .region = Region::cindral, .customEq = flatSlots()});
    const auto next =
        StateUpdateService::updateCustomEqValueFrontRearAll(base, slotParameters(1, QList<int>(24, 12), 77));
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->customEq()[0]->baseSoundMode()->modeNo(), base.getSoundMode(0)->modeNo());
    EXPECT_EQ(next->customEq()[0]->baseSoundMode()->name(), QStringLiteral("Game1(RPG)"));
}
