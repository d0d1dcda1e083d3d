/*
 * Checks QtScheduler's single-shot and periodic timers on the real event loop, turned by
 * spinUntil.
 */
#include "host/qt_scheduler.h"

#include "spin_until.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::chrono_literals;

TEST(QtScheduler, SingleShotFiresOnceAndCancelledTimerNever) {
    QtScheduler scheduler;
    int fired = 0, cancelled = 0;
    scheduler.singleShot(5ms, [&] { ++fired; });
    const TimerId id = scheduler.singleShot(5ms, [&] { ++cancelled; });
    scheduler.cancel(id);
    EXPECT_TRUE(spinUntil([&] { return fired > 0; }, 2000ms));
    (void)spinUntil([] { return false; }, 30ms);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST(QtScheduler, PeriodicRepeatsUntilCancelledAndSurvivesAThrowingCallback) {
    QtScheduler scheduler;
    int ticks = 0;
    TimerId id = kNoTimer;
    id = scheduler.periodic(2ms, [&] {
        // Cancelling from the third tick while every tick throws checks that an exception does not
        // stop the timer and that cancel works from inside its own callback; the 20 ms wait then
        // confirms no fourth tick.
        if (++ticks == 3) scheduler.cancel(id);
        throw std::runtime_error("listener fault");
    });
    EXPECT_TRUE(spinUntil([&] { return ticks >= 3; }, 2000ms));
    (void)spinUntil([] { return false; }, 20ms);
    EXPECT_EQ(ticks, 3);
}
