/*
 * Feeds scripted readings to BatteryManager on a ManualScheduler and checks its level, its fixed
 * flag and the levels passed to its callback. A low reading after a normal one starts a 30-second
 * check, which latches the level at 5 unless a good reading arrives first. A low first reading
 * latches at once without a timer, and init clears both.
 */
#include "model/managers/battery_manager.h"
#include "manual_scheduler.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
struct Step {
    std::chrono::milliseconds after;  // virtual time before the reading
    int reading;                      // -1: no reading, only time passes; -2: init
};
}  // namespace

TEST(BatteryLatch, HoldsALowReadingAtFiveOnlyOnceItLasts) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int level;
        bool fixed;
        std::vector<int> reported;
    };
    // Readings of 2 to 4 count as low and 6 does not. A second low reading does not restart the 30
    // s, so the latch comes 30 s after the first. The callback fires only when the timer latches,
    // never for an immediate latch.
    const Case cases[] = {
        {"first reading low latches at once, no timer", {{0ms, 3}}, 5, true, {}},
        {"first reading 6 is accepted", {{0ms, 6}}, 6, false, {}},
        {"low reading latches after 30 s", {{0ms, 50}, {0ms, 4}, {30s, -1}}, 5, true, {5}},
        {"not before 30 s", {{0ms, 50}, {0ms, 4}, {29'999ms, -1}}, 50, false, {}},
        {"a good reading cancels the check", {{0ms, 50}, {0ms, 4}, {10s, 60}, {30s, -1}}, 60, false, {}},
        {"a second low reading keeps the first check",
         {{0ms, 50}, {0ms, 4}, {20s, 2}, {10s, -1}},
         5,
         true,
         {5}},
        {"latched stays at 5", {{0ms, 50}, {0ms, 4}, {30s, 90}}, 5, true, {5}},
        {"init forgets the latch", {{0ms, 3}, {0ms, -2}, {0ms, 90}}, 90, false, {}},
        {"init cancels a running check", {{0ms, 50}, {0ms, 4}, {1s, -2}, {40s, -1}}, -1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualScheduler clock;
        std::vector<int> reported;
        BatteryManager battery(clock, [&reported](int level) { reported.push_back(level); });
        for (const auto& s : c.steps) {
            clock.advance(s.after);
            if (s.reading == -2)
                battery.init();
            else if (s.reading >= 0)
                battery.setBatteryLevel(s.reading);
        }
        // After init with no reading since, the level is -1.
        EXPECT_EQ(battery.level(), c.level);
        EXPECT_EQ(battery.fixed(), c.fixed);
        EXPECT_EQ(reported, c.reported);
    }
}

TEST(BatteryLatch, AFirstLowReadingStartsNoTimer) {
    ManualScheduler clock;
    BatteryManager battery(clock);
    battery.setBatteryLevel(3);
    EXPECT_FALSE(battery.checkRunning());
    EXPECT_EQ(clock.pendingCount(), 0u);
}
