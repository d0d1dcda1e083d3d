#include "host/window_placement.h"

#include <gtest/gtest.h>

TEST(ScaleForDpi, FirstWindowFollowsTheMonitorAndTruncates) {
    const struct {
        unsigned dpi;
        WindowBounds expected;
    } cases[] = {
        {96, {10, 10, 1280, 720}},
        {120, {12, 12, 1600, 900}},  // 12.5 truncates to 12
        {144, {15, 15, 1920, 1080}},
        {168, {17, 17, 2240, 1260}},  // 17.5 truncates to 17
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(ScaleForDpi(kFirstWindowBounds, c.dpi), c.expected);
    }
}

TEST(ScaleForDpi, NegativeOriginsTruncateTowardZero) {
    // A monitor left of or above the primary one has negative coordinates.
    EXPECT_EQ(ScaleForDpi({-10, -3, 7, 1}, 120), (WindowBounds{-12, -3, 8, 1}));
}
