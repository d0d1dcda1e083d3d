/*
 * Tests the registration flow in three parts. initRegistrationSelection seeds an
 * AdvancedCustomState from a TavrionModel. registerWriteFor, mobileRegisterEnabled and
 * registerDestinationCount decide whether a source position and a slot can be written.
 * TabletOperationLock drops requests until a cool-down measured on a ManualScheduler has passed.
 * Each record comes from the record helper and holds a current mode, a sound mode order and a
 * number of identical slots.
 */
#include "view_model/custom_eq/custom_registration.h"

#include "manual_scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Each slot has 24 equal band values and a base preset named Cinema with mode number 3, so any
// write built from these slots shares one known base.
CustomEqPtr slot(const QString& name, double value = 12) {
    return std::make_shared<const CustomEq>(
        name, QList<double>(24, value), SoundMode::preset(QStringLiteral("Cinema"), QList<int>(24, 12), 3));
}

// The current mode is looked up on a default TavrionModel. A nullopt mode leaves soundMode null,
// which is the "no current mode" case below.
TavrionModel record(std::optional<int> mode, QList<qint64> order, int slotCount) {
    QList<CustomEqPtr> slots_;
    for (int i = 0; i < slotCount; ++i) slots_.append(slot(QStringLiteral("Slot %1").arg(i)));
    const TavrionModel base;
    return TavrionModel({.soundMode = mode ? base.getSoundMode(*mode) : nullptr,
                         .customEq = slots_,
                         .soundModeOrder = order});
}

// Positions used below: index 0 holds mode 3, index 3 holds mode 1, index 4 holds mode 7 and index
// 6 holds mode 8.
const QList<qint64> kOrder{3, 0, 6, 1, 7, 4, 8, 5, 2};

}  // namespace

TEST(CustomRegistration, PreselectsTheCurrentModeAndItsSlot) {
    struct Case {
        const char* what;
        TavrionModel record;
        int position;
        std::optional<int> expanded;
        int slot;
    };
    // position is the index of the current mode in kOrder, for example mode 7 sits at index 4.
    // Custom 2 (mode 7) picks slot 1, and Custom 3 with one slot clamps to slot 0. When the order
    // is empty or there is no current mode, the defaults of 0 and no expanded row are kept.
    const Case cases[] = {
        {"a preset at position 3", record(1, kOrder, 3), 3, 3, 0},
        {"Custom 2", record(7, kOrder, 3), 4, 4, 1},
        {"Custom 3 with one slot clamps to it", record(8, kOrder, 1), 6, 6, 0},
        {"a custom mode without slots", record(8, kOrder, 0), 6, 6, 0},
        {"an empty order keeps the defaults", record(1, {}, 3), 0, std::nullopt, 0},
        {"no current mode keeps the defaults", record(std::nullopt, kOrder, 3), 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdvancedCustomState state;
        initRegistrationSelection(state, c.record);
        // The plain and expanded indices are checked apart, because the defaults leave the
        // expanded preset at nullopt while the plain one stays 0.
        EXPECT_EQ(state._regPresetIndex, c.position);
        EXPECT_EQ(state._expandedRegPresetIndex, c.expanded);
        EXPECT_EQ(state._regSlotIndex, c.slot);
        EXPECT_EQ(state._expandedRegSlotIndex, c.slot);
    }
}

TEST(CustomRegistration, WritesOnlyASourceAndSlotOfThePresentLists) {
    struct Case {
        const char* what;
        TavrionModel record;
        int position;
        int slot;
        bool writes;
    };
    // A write needs a source inside the order and a slot inside the list. It also needs the slot
    // to be below registerDestinationCount, so slot 3 of four is refused while slot 2 of three is
    // written.
    const Case cases[] = {
        {"Cinema into slot 2", record(1, kOrder, 3), 0, 2, true},
        {"an empty order", record(1, {}, 3), 0, 0, false},
        {"a set without slots", record(1, kOrder, 0), 0, 0, false},
        {"slot 3 of four", record(1, kOrder, 4), 0, 3, false},
        {"a source past the list", record(1, kOrder, 3), 9, 0, false},
        {"a negative slot", record(1, kOrder, 3), 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto write = registerWriteFor(c.record, c.position, c.slot);
        EXPECT_EQ(write.has_value(), c.writes);
        AdvancedCustomState state;
        state._mobileRegPresetIndex = c.position;
        state._mobileRegSlotIndex = c.slot;
        // The phone footer reads the _mobileReg indices instead of taking arguments, and it must
        // agree with registerWriteFor in every case.
        EXPECT_EQ(mobileRegisterEnabled(state, c.record), c.writes)
            << "the phone footer follows the same rule";
    }
    EXPECT_EQ(registerDestinationCount(record(1, kOrder, 4)), 3) << "four slots show three rows";
    const auto cinema = registerWriteFor(record(1, kOrder, 3), 0, 2);
    ASSERT_TRUE(cinema.has_value());
    // Position 0 of kOrder holds mode 3, so the write's base resolves to mode 3.
    EXPECT_EQ(cinema->base->modeNo(), 3);
}

// The first run throws, yet it still opens the 1500ms window. Runs at 0ms and at 1499ms are
// refused without executing their lambda. At exactly 1500ms busy clears, so runs ends at 2: the
// throwing run and the last one.
TEST(TabletOperationLock, DropsRequestsUntil1500msAfterTheLastOneEvenWhenItThrew) {
    ManualScheduler clock;
    TabletOperationLock lock(clock);
    int runs = 0;
    EXPECT_THROW(lock.run([&] {
        ++runs;
        throw std::runtime_error("write failed");
    }),
                 std::runtime_error);
    EXPECT_TRUE(lock.busy());
    EXPECT_FALSE(lock.run([&] { ++runs; }));
    clock.advance(1499ms);
    EXPECT_FALSE(lock.run([&] { ++runs; }));
    clock.advance(1ms);
    EXPECT_FALSE(lock.busy());
    EXPECT_TRUE(lock.run([&] { ++runs; }));
    EXPECT_EQ(runs, 2);
}
