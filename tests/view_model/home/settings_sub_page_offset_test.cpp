/*
 * Checks the blank kept above a settings sub page so it stays in view while the page scrolls under
 * a header of measured height. Opening productInfo, aboutApp or helpWebsite sets the blank to the
 * scroll offset minus the header, never below zero. Scrolling up lowers it the same way, while
 * scrolling down and opening selectDevice or init keep it. With a header of 120, scroll 300 gives
 * 180, 150 gives 30 and 100 gives 0.
 */
#include "view_model/home/settings_sub_page_offset.h"

#include <gtest/gtest.h>

#include <functional>

TEST(SettingsSubPageOffset, KeepsTheSubPageInViewAsThePageScrolls) {
    SettingsSubPageOffset offset;
    offset.setHeaderHeight(120);
    struct Step {
        const char* what;
        std::function<void()> act;
        double blank;
    };
    const Step steps[] = {
        {"opened while scrolled to 300", [&] { offset.onSubDisplayChanged(SettingSubDisplay::productInfo, 300); }, 180},
        {"scrolled up to 200", [&] { offset.onScrolled(200); }, 80},
        {"scrolled down to 400", [&] { offset.onScrolled(400); }, 80},
        {"the list of sets keeps the blank", [&] { offset.onSubDisplayChanged(SettingSubDisplay::selectDevice, 400); }, 80},
        {"the prompt keeps it too", [&] { offset.onSubDisplayChanged(SettingSubDisplay::init, 50); }, 80},
        {"up to 150", [&] { offset.onScrolled(150); }, 30},
        {"up into the header", [&] { offset.onScrolled(100); }, 0},
        {"about opened at the top", [&] { offset.onSubDisplayChanged(SettingSubDisplay::aboutApp, 0); }, 0},
        {"help opened at 500", [&] { offset.onSubDisplayChanged(SettingSubDisplay::helpWebsite, 500); }, 380},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(offset.offset(), step.blank) << step.what;
    }
}

TEST(SettingsSubPageOffset, WithoutAMeasuredHeaderTheBlankIsTheScrollOffset) {
    // With no header height set, the header counts as zero, so the blank equals the scroll offset.
    SettingsSubPageOffset offset;
    offset.onSubDisplayChanged(SettingSubDisplay::aboutApp, 300);
    EXPECT_EQ(offset.offset(), 300);
}
