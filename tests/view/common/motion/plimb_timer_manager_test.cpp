/*
 * Checks that the timer manager keeps at most one pending start on a hand-driven scheduler. The
 * initial start runs on the next turn and the next start after three seconds. A newer request
 * replaces the pending one, and cancel or destruction drops it. Each case arms the manager, checks
 * that nothing ran inside the call, then advances the clock past the due time.
 */
#include "view/common/motion/plimb_timer_manager.h"

#include "manual_scheduler.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(PlimbTimerManager, OnePendingStartAtATime) {
    struct Case {
        const char* name;
        std::function<void(PlimbTimerManager&, int&)> arm;
        std::chrono::milliseconds before;  // nothing has run yet at this time
        std::chrono::milliseconds after;   // the start has run once by this time
        int expected;
    };
    const Case cases[] = {
        {"initial start on the next turn", [](auto& m, int& n) { m.scheduleInitialAnimation([&n] { ++n; }); },
         -1ms, 0ms, 1},
        {"next start after three seconds",
         [](auto& m, int& n) { m.scheduleNextAnimation([&n] { n += 10; }); }, 2'999ms, 3'000ms, 10},
        {"a new start replaces the pending one",
         [](auto& m, int& n) {
             m.scheduleNextAnimation([&n] { n += 100; });
             // Arming the initial start after the next one must drop the +100 callback; a leftover
             // would run within the 10 s advance and make runs 101 instead of 1.
             m.scheduleInitialAnimation([&n] { ++n; });
         },
         -1ms, 10'000ms, 1},
        {"cancel empties the slot",
         [](auto& m, int& n) {
             m.scheduleNextAnimation([&n] { ++n; });
             m.cancel();
         },
         -1ms, 10'000ms, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualScheduler clock;
        PlimbTimerManager manager(clock);
        int runs = 0;
        c.arm(manager, runs);
        EXPECT_EQ(runs, 0) << "nothing runs inside the call";
        // A negative `before` skips the early check: the initial start has no instant before 0ms
        // to look at, so the clock goes straight to `after`.
        if (c.before >= 0ms) {
            clock.advance(c.before);
            EXPECT_EQ(runs, 0);
            clock.advance(c.after - c.before);
        } else {
            clock.advance(c.after);
        }
        EXPECT_EQ(runs, c.expected);
        // Once the start has run or been cancelled, neither the manager nor the scheduler may
        // still hold a callback.
        EXPECT_FALSE(manager.isPending());
        EXPECT_EQ(clock.pendingCount(), 0u);
    }
}

TEST(PlimbTimerManager, DestructionCancelsThePendingStart) {
    ManualScheduler clock;
    int runs = 0;
    {
        PlimbTimerManager manager(clock);
        manager.scheduleNextAnimation([&] { ++runs; });
    }
    // Five seconds passes the three-second delay, so a callback left behind by the destroyed
    // manager would have run here.
    clock.advance(5'000ms);
    EXPECT_EQ(runs, 0);
}

}  // namespace
