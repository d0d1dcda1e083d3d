#pragma once

#include "view_model/setting_sub_display_notifier.h"

// Keeps the desktop settings sub-page near the part of the page the user looks at: the blank above
// the sub-page is how far the page is scrolled past the header. Opening a sub-page moves it into view,
// scrolling up pulls it along until it reaches its place below the header, and scrolling down leaves
// it behind with the rest of the page.
class SettingsSubPageOffset {
public:
    // The blank above the sub-page.
    [[nodiscard]] double offset() const { return offset_; }
    [[nodiscard]] double headerHeight() const { return headerHeight_; }

    // The header row's laid-out height (0 while it has none).
    void setHeaderHeight(double height) { headerHeight_ = height; }
    // A new sub-page was chosen while the page is scrolled to `scroll`. The list of sets and the
    // prompt keep the blank as it is.
    void onSubDisplayChanged(SettingSubDisplay display, double scroll);
    // The page scrolled to `scroll`.
    void onScrolled(double scroll);

    // The blank for a scroll offset: what lies past the header.
    [[nodiscard]] double offsetFor(double scroll) const { return scroll > headerHeight_ ? scroll - headerHeight_ : 0; }

private:
    double offset_ = 0;
    double lastScroll_ = 0;
    double headerHeight_ = 0;
};
