/*
 * Checks the rounding helpers. roundHalfAway rounds halves away from zero, and truncateWhole cuts
 * toward zero. Both give 0 for NaN, for infinities and for anything outside qint64. roundedDiffers
 * judges a change on the two rounded values.
 */
#include "services/update_rounding.h"

#include <gtest/gtest.h>

#include <limits>

TEST(UpdateRounding, WholeNumbersForTheDevice) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double value;
        qint64 rounded;
        qint64 truncated;
    };
    // 9223372036854774784 is the largest double below 2^63, so it still converts. 2^63 itself is
    // one past qint64's maximum and gives 0, while -2^63 is exactly qint64's minimum.
    const Case cases[] = {
        {"half rounds away from zero", 10.5, 11, 10},
        {"negative half rounds away from zero", -2.5, -3, -2},
        {"below the half", 7.4, 7, 7},
        {"negative fraction truncates toward zero", -2.7, -3, -2},
        {"whole", 20.0, 20, 20},
        {"largest that fits", 9223372036854774784.0, 9223372036854774784LL, 9223372036854774784LL},
        {"smallest that fits", -9223372036854775808.0, std::numeric_limits<qint64>::min(),
         std::numeric_limits<qint64>::min()},
        {"2^63 no longer fits", 9223372036854775808.0, 0, 0},
        {"far beyond", 1e300, 0, 0},
        {"far below", -1e300, 0, 0},
        {"not a number", kNaN, 0, 0},
        {"infinity", kInfinity, 0, 0},
        {"minus infinity", -kInfinity, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(roundHalfAway(c.value), c.rounded);
        EXPECT_EQ(truncateWhole(c.value), c.truncated);
    }
}

TEST(UpdateRounding, ChangeIsJudgedOnTheRoundedValues) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double before;
        double after;
        bool differs;
    };
    // -0.4 and 0.4 both round to 0, so they do not differ. NaN counts as 0, so 3 to NaN differs,
    // but 0 to NaN and NaN to NaN do not.
    const Case cases[] = {
        {7, 7.4, false}, {7, 7.5, true},   {7.5, 8.0, false},   {-0.4, 0.4, false},
        {3, kNaN, true}, {0, kNaN, false}, {kNaN, kNaN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " to " << c.after);
        EXPECT_EQ(roundedDiffers(c.before, c.after), c.differs);
    }
}
