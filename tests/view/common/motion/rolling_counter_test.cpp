/*
 * Checks that the counter reports a new number through value() at once. Its shown value rolls
 * linearly from wherever it stands to that number over 300 ms on the test clock. Without a clock
 * it jumps straight there. Each step advances the shared clock to an absolute time, then compares
 * the shown value and the rolling flag.
 */
#include "view/common/motion/rolling_counter.h"

#include "holder_test_context.h"

#include <gtest/gtest.h>

using std::chrono::milliseconds;

TEST(RollingCounter, EachChangeRollsEvenlyOverThreeHundredMillisecondsAndEndsOnTheLatestNumber) {
    struct Step {
        milliseconds at;    // time since the start of the test
        int setTo;          // 0: no change at this step
        double shownAfter;  // the units place then
        bool rolling;
    };
    struct Case {
        const char* name;
        int start;
        std::vector<Step> steps;
    };
    // Two quick changes: 0→10 stands at 10 × 96/300 = 3.2 after 96 ms. The roll to 2 then starts
    // from 3.2, and 150 ms later it is halfway, at 2.6. At 400 ms, 304 ms have passed since the
    // second change, so the roll is over.
    const Case cases[] = {
        {"one change",
         7,
         {{milliseconds(0), 9, 7, true}, {milliseconds(150), 0, 8, true}, {milliseconds(300), 0, 9, false}}},
        {"downwards",
         12,
         {{milliseconds(0), 4, 12, true}, {milliseconds(150), 0, 8, true}, {milliseconds(304), 0, 4, false}}},
        // The second change starts from where the first roll stands and ends on the second number.
        {"two quick changes",
         0,
         {{milliseconds(0), 10, 0, true},
          {milliseconds(96), 2, 3.2, true},
          {milliseconds(246), 0, 2.6, true},
          {milliseconds(400), 0, 2, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HolderTestContext holders;
        RollingCounter counter(c.start, MyTextStyles::displayMedium());
        milliseconds now{0};
        for (const Step& step : c.steps) {
            // Steps give times since the start, so only the gap since the previous step is
            // advanced.
            holders.clock->advance(step.at - now);
            now = step.at;
            // 0 marks a step without a change, so no case can roll to 0.
            if (step.setTo != 0) {
                counter.setValue(step.setTo);
                EXPECT_EQ(counter.value(), step.setTo);
            }
            SCOPED_TRACE(step.at.count());
            EXPECT_NEAR(counter.shownValue(), step.shownAfter, 0.11);
            EXPECT_EQ(counter.isRolling(), step.rolling);
        }
    }
}

// Nothing provides a clock here, so setValue must finish the change at once, with nothing left
// rolling.
TEST(RollingCounter, WithoutAClockTheNumberChangesAtOnce) {
    RollingCounter counter(3, TextStyle{});
    counter.setValue(11);
    EXPECT_EQ(counter.shownValue(), 11);
    EXPECT_FALSE(counter.isRolling());
}
