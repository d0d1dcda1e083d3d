/*
 * Drives CustomSlotRows against an emulated transmitter through a ViewModelBench. Each bench plugs
 * in one transmitter, sets its current sound mode and the base mode of the first preset to 3,
 * starts, then runs 4000ms of simulated time. Tests read the shown name and source text from the
 * view model's state. They then call switchToNextCustomMode, chooseSource or rename and run 50ms,
 * so the requests reach the device and can be counted per command on the transmitter.
 */
#include "view_model/custom_eq/custom_slot_rows.h"

#include "emulated_device.h"
#include "model/state/custom_eq.h"
#include "view_model_bench.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A ready set whose transmitter starts in `modeNo`.
struct RowsBench : ViewModelBench {
    // This member initializer runs before the constructor body, so tx already exists when its
    // settings are written.
    std::shared_ptr<EmulatedDevice> tx = emulator->plugTransmitter();

    // The settings are written before start(), so the set reports them from its first exchange.
    // The 4000ms run lets the bench settle into a ready set before any check.
    explicit RowsBench(int modeNo) {
        tx->settings.soundMode = static_cast<std::uint8_t>(modeNo);
        tx->settings.presets[0].baseModeNo = 3;
        start();
        run(4000ms);
    }
};

}  // namespace

TEST(CustomSlotRows, TheNextCustomModeFollowsTheSlotsRoundAndReachesTheSet) {
    struct Case {
        const char* what;
        int modeNo;
        bool held;  // the set holds its custom held
        int nextModeNo;
        const char* nextName;
        const char* shown;
        const char* source;
    };
    // Mode 8 wraps round to mode 6 and takes slot 0's renamed title. The shown name and source
    // come from slot 2, whose base was set to getSoundMode(2). With no held slots the shown name
    // falls back to the mode's own name, the source is empty, and mode 7 moves on to 8.
    const Case cases[] = {
        {"Custom 3 is followed by Custom 1, under slot 0's name", 8, true, 6, "Film night", "Slot three", "Game3(Voice)"},
        {"no held in Custom 2: its own name, no source, Custom3 next", 7, false, 8, "Custom3", "Custom2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowsBench bench(c.modeNo);
        if (c.held) {
            bench.vm.updateCustomEqName(0, QStringLiteral("Film night"));
            bench.vm.updateCustomEqName(2, QStringLiteral("Slot three"));
            bench.vm.updateCustomEq(2, bench.vm.state().customEq()[2]->eqValues(), bench.vm.state().getSoundMode(2));
        } else {
            // An empty customEq list stands for a set that holds no slots.
            bench.vm.refreshScreen(bench.vm.state().copyWith({.customEq = QList<CustomEqPtr>{}}), {});
        }
        const TavrionModel record = bench.vm.state();
        EXPECT_EQ(CustomSlotRows::shownName(record), QString::fromUtf8(c.shown));
        EXPECT_EQ(CustomSlotRows::sourceText(record), QString::fromUtf8(c.source));
        // The request count is taken before the switch, so exactly one setSoundModeRequest can be
        // attributed to it.
        const int before = bench.tx->requestCount(EnmCommand::setSoundModeRequest);
        CustomSlotRows::switchToNextCustomMode(bench.vm, record);
        bench.run(50ms);
        ASSERT_TRUE(bench.vm.state().soundMode());
        EXPECT_EQ(bench.vm.state().soundMode()->modeNo(), c.nextModeNo);
        EXPECT_EQ(bench.vm.state().soundMode()->name(), QString::fromUtf8(c.nextName));
        EXPECT_EQ(bench.tx->requestCount(EnmCommand::setSoundModeRequest) - before, 1);
        EXPECT_EQ(bench.tx->settings.soundMode, c.nextModeNo);
    }
}

// Slot 0 gets an unnamed base but a source model, so the source text falls back to the model's
// text. Without a model the text is an empty QString. An empty base name never counts as the
// current source.
TEST(CustomSlotRows, TheSourceTextFallsBackToTheModelTheSlotCameFrom) {
    RowsBench bench(6);
    const SoundModePtr unnamed = SoundMode::preset(QString(), QList<int>(24, 12), 0);
    QList<CustomEqPtr> held = bench.vm.state().customEq();
    held[0] = std::make_shared<const CustomEq>(QStringLiteral("From a Q20"), held[0]->eqValues(), unnamed, Model::xvq20);
    bench.vm.refreshScreen(bench.vm.state().copyWith({.customEq = held}), {});
    EXPECT_EQ(CustomSlotRows::sourceText(bench.vm.state()), QStringLiteral("Model.xvq20"));
    EXPECT_FALSE(CustomSlotRows::isCurrentSource(bench.vm.state(), *unnamed)) << "an empty name checks nothing";
    held[0] = std::make_shared<const CustomEq>(QStringLiteral("Unknown"), held[0]->eqValues(), unnamed);
    bench.vm.refreshScreen(bench.vm.state().copyWith({.customEq = held}), {});
    EXPECT_EQ(CustomSlotRows::sourceText(bench.vm.state()), QString());
}

TEST(CustomSlotRows, ChoosingASourceRoundsTheSlotAsItStandsNow) {
    RowsBench bench(6);
    // Band 4 at 12.5 and band 20 at 11.5 are exact halves. After chooseSource they round away from
    // zero to 13 and 12.
    QList<double> values(24, 12);
    values[4] = 12.5;
    values[20] = 11.5;
    bench.vm.updateCustomEq(0, values);
    const SoundModePtr cinema = bench.vm.state().getSoundMode(3);
    const QString name = bench.vm.state().customEq()[0]->name();
    const int before = bench.tx->requestCount(EnmCommand::setPresetParameterRequest);
    // chooseSource keeps the slot's name, sends one setPresetParameterRequest and moves the
    // device's preset 0 base to mode 3.
    CustomSlotRows::chooseSource(bench.vm, 0, cinema);
    bench.run(50ms);
    const auto& slot = bench.vm.state().customEq()[0];
    EXPECT_EQ(slot->name(), name);
    EXPECT_EQ(slot->eqValues()[4], 13);
    EXPECT_EQ(slot->eqValues()[20], 12) << "halves away from zero";
    EXPECT_EQ(slot->baseSoundMode()->name(), QStringLiteral("Cinema"));
    EXPECT_EQ(bench.tx->requestCount(EnmCommand::setPresetParameterRequest) - before, 1);
    EXPECT_EQ(bench.tx->settings.presets[0].baseModeNo, 3);
    // A slot the set does not have: nothing.
    CustomSlotRows::chooseSource(bench.vm, 5, cinema);
    CustomSlotRows::rename(bench.vm, 0, std::nullopt);
    CustomSlotRows::rename(bench.vm, 0, QString());
    // Slot 5 is out of range and the rename arguments are nullopt or empty. After 50ms no further
    // parameter request and no name request has reached the device.
    bench.run(50ms);
    EXPECT_EQ(bench.tx->requestCount(EnmCommand::setPresetParameterRequest) - before, 1);
    EXPECT_EQ(bench.tx->requestCount(EnmCommand::setPresetNameRequest), 0);
}
