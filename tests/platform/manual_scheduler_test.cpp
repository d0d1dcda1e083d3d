/*
 * Checks ManualScheduler, a clock that moves only when advance is called and fires the due timers
 * during that call.
 */
#include "manual_scheduler.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;

TEST(ManualScheduler, FiresInDueOrderOnlyWhenTimeReachesThem) {
    ManualScheduler clock;
    std::vector<int> order;
    clock.singleShot(30'000ms, [&] { order.push_back(3); });
    clock.singleShot(10ms, [&] { order.push_back(1); });
    clock.singleShot(10ms, [&] { order.push_back(2); });
    // One millisecond short of 30 s, both 10 ms timers fire in the order they were armed and the
    // 30 s one waits.
    clock.advance(29'999ms);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    clock.advance(1ms);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(clock.now(), 30'000ms);
}

TEST(ManualScheduler, TimersArmedByCallbacksAndPeriodicTimersFireWithinOneAdvance) {
    ManualScheduler clock;
    std::vector<std::chrono::milliseconds> at;
    clock.singleShot(1ms, [&] {
        at.push_back(clock.now());
        clock.singleShot(2ms, [&] { at.push_back(clock.now()); });
    });
    TimerId periodic = clock.periodic(4ms, [&] { at.push_back(clock.now()); });
    clock.advance(8ms);
    clock.cancel(periodic);
    clock.advance(100ms);
    // 1 ms is the first timer and 3 ms (1 + 2) the one it armed, fired inside the same advance; 4
    // and 8 ms come from the periodic timer. After cancel nothing fires, and pendingCount shows no
    // timer left.
    EXPECT_EQ(at, (std::vector<std::chrono::milliseconds>{1ms, 3ms, 4ms, 8ms}));
    EXPECT_EQ(clock.pendingCount(), 0u);
}
