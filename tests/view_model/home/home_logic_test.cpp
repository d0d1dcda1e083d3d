/*
 * Drives the home screen's sound mode logic against an emulated transmitter. It covers stepping to
 * the next checked mode with the round button, dragging a row to reorder the list, and spotting
 * custom equalizer slots that differ. Each bench writes the transmitter's settings first, then
 * starts the view model and runs it, so the state the tests read comes from the set. Requests are
 * counted as a difference from a count taken after start-up, so only the requests the presses or
 * drops send are checked.
 */
#include "view_model/home/home_logic.h"

#include "emulated_device.h"
#include "view_model/home/sound_mode_list_handler.h"
#include "view_model_bench.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

namespace {

// A nine-mode set whose transmitter reports the given order, checked modes and current mode.
struct SoundModeBench : ViewModelBench {
    std::shared_ptr<EmulatedDevice> tx = emulator->plugTransmitter(QStringLiteral("Corvana XV-Q20S"));

    // Checked modes become bits: modes 0 to 5 set bit modeNo of soundModeEnableA, and modes 6 to 8
    // set bit modeNo - 6 of soundModeEnableB. Checking {0, 3, 6} gives A = 0x09 and B = 0x01, the
    // values the reorder test expects to survive.
    SoundModeBench(const QByteArray& order, std::vector<int> checked, int current) {
        tx->settings.soundModeOrder = order;
        tx->settings.soundModeEnableA = 0;
        tx->settings.soundModeEnableB = 0;
        for (int modeNo : checked) {
            if (modeNo < 6)
                tx->settings.soundModeEnableA |= static_cast<std::uint8_t>(1 << modeNo);
            else
                tx->settings.soundModeEnableB |= static_cast<std::uint8_t>(1 << (modeNo - 6));
        }
        tx->settings.soundMode = static_cast<std::uint8_t>(current);
        start();
        run(4000ms);
    }
    // Presses the round button once, as the page does, with the state it was built with.
    int press() {
        HomeLogic::switchToNextSoundMode(vm, vm.state());
        run(50ms);
        // -1 stands for a state with no current mode.
        return vm.state().soundMode() ? vm.state().soundMode()->modeNo() : -1;
    }
};

// The set's order in most cases, and the expected result of a drop that changes nothing.
const QByteArray kOrder = QByteArray::fromHex("000102030405060708");

}  // namespace

TEST(SwitchToNextSoundMode, StepsThroughTheCheckedModesInTheUsersOrder) {
    struct Case {
        const char* what;
        QByteArray order;
        std::vector<int> checked;
        int current;
        std::vector<int> steps;  // the mode after each press
        int requests;            // set-sound-mode requests the presses sent
    };
    // With 0, 3 and 6 checked and 3 current, presses wrap around the order: 6, then 0, then back
    // to 3. When only the current mode is checked, each press resends it, one request per press.
    // With nothing checked, no request goes out and the mode stays.
    const Case cases[] = {
        {"0, 3 and 6 checked, from 3", kOrder, {0, 3, 6}, 3, {6, 0, 3}, 3},
        {"the current mode missing from the order", QByteArray::fromHex("010203040506070802"), {2, 5}, 0, {2}, 1},
        {"only the current mode checked: chosen again", kOrder, {3}, 3, {3, 3}, 2},
        {"none checked: nothing", kOrder, {}, 4, {4, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundModeBench bench(c.order, c.checked, c.current);
        ASSERT_EQ(bench.vm.state().soundMode()->modeNo(), c.current);
        const int before = bench.tx->requestCount(EnmCommand::setSoundModeRequest);
        for (int expected : c.steps) {
            EXPECT_EQ(bench.press(), expected);
            EXPECT_EQ(bench.tx->settings.soundMode, expected) << "the set follows";
        }
        EXPECT_EQ(bench.tx->requestCount(EnmCommand::setSoundModeRequest) - before, c.requests);
    }
}

TEST(SwitchToNextSoundMode, AModeWithoutAFlagCountsAsUnchecked) {
    SoundModeBench bench(kOrder, {1}, 1);
    // Flags for modes 0 and 1 only: 2 to 8 have none and must be skipped, not taken.
    const TavrionModel shortFlags = bench.vm.state().copyWith({.soundModeEnable = QList<bool>{false, true}});
    // A flag list shorter than the mode number, or a negative number, reads as unchecked instead
    // of reaching past the list.
    EXPECT_FALSE(HomeLogic::isSoundModeEnabled(shortFlags, 2));
    EXPECT_FALSE(HomeLogic::isSoundModeEnabled(shortFlags, -1));
    const int before = bench.tx->requestCount(EnmCommand::setSoundModeRequest);
    // The press is given the short flags instead of the live state, so mode 1 is the only checked
    // mode and is sent again.
    HomeLogic::switchToNextSoundMode(bench.vm, shortFlags);
    bench.run(50ms);
    EXPECT_EQ(bench.vm.state().soundMode()->modeNo(), 1);
    EXPECT_EQ(bench.tx->requestCount(EnmCommand::setSoundModeRequest) - before, 1);
}

TEST(SoundModeListHandler, ADropInFrontOfARowReachesTheSetAsTheNewOrder) {
    struct Case {
        const char* what;
        qsizetype from;
        qsizetype before;  // counted before the row is taken out
        QByteArray order;
    };
    // "before" indexes the list with the row still in it, so moving row 1 down in front of row 4
    // lands it at index 3. A drop in front of the next row or in front of itself leaves the order
    // as it was.
    const Case cases[] = {
        {"1 down in front of 4: to 3", 1, 4, QByteArray::fromHex("000203010405060708")},
        {"4 up in front of 1: to 1", 4, 1, QByteArray::fromHex("000401020305060708")},
        {"in front of the next row: unchanged", 2, 3, kOrder},
        {"in front of itself: unchanged", 5, 5, kOrder},
        {"to the end", 0, 9, QByteArray::fromHex("010203040506070800")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundModeBench bench(kOrder, {0, 3, 6}, 0);
        const QList<SoundModePtr> rows = SoundModeListHandler::createSoundModeListView(bench.vm.state());
        ASSERT_EQ(rows.size(), 9);
        EXPECT_NE(rows[0], bench.vm.state().getSoundMode(0)) << "rows are copies";
        SoundModeListHandler::onReorder(bench.vm, rows, c.from, c.before);
        bench.run(50ms);
        // Only the first nine bytes of the set's order are compared.
        EXPECT_EQ(bench.tx->settings.soundModeOrder.left(9), c.order);
        EXPECT_EQ(bench.tx->settings.soundModeEnableA, 0x09) << "the checks travel unchanged";
        EXPECT_EQ(bench.tx->settings.soundModeEnableB, 0x01);
        QList<qint64> expected;
        for (char modeNo : c.order) expected.append(modeNo);
        // The view model's order follows the set and is held as qint64 numbers.
        EXPECT_EQ(bench.vm.state().soundModeOrder(), expected);
    }
}

TEST(HomeLogic, FrontRearMismatchLooksAtAllThreeSlots) {
    // Each slot keeps every band at 12 except indexes 3 and 15, so a slot differs from the flat
    // one only where the test sets those two values.
    const auto slot = [](double front3, double rear3) {
        QList<double> values(SoundMode::bandCount, 12.0);
        values[3] = front3;
        values[15] = rear3;
        return std::make_shared<const CustomEq>(QStringLiteral("C"), values, SoundMode::custom(6, "C"));
    };
    const auto flat = slot(12, 12);
    struct Case {
        const char* what;
        QList<CustomEqPtr> eqs;
        bool mismatch;
    };
    // Anything that cannot be shown equal counts as a mismatch: a NaN, which never compares equal;
    // fewer than three slots; or a slot of 12 values, shorter than bandCount, which must exceed 15
    // for index 15 to exist.
    const Case cases[] = {
        {"all equal", {flat, flat, flat}, false},
        {"slot 2 differs", {flat, flat, slot(14, 12)}, true},
        {"a NaN cannot be compared", {flat, slot(std::nan(""), std::nan("")), flat}, true},
        {"only two slots", {flat, flat}, true},
        {"a short slot",
         {flat, flat, std::make_shared<const CustomEq>(QStringLiteral("S"), QList<double>(12, 12.0), nullptr)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TavrionModel record = TavrionModel({.customEq = c.eqs});
        EXPECT_EQ(HomeLogic::hasCustomEqFrontRearMismatch(record), c.mismatch);
    }
}
