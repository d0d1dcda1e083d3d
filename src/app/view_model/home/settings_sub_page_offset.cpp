/*
 * Moves the blank when a sub-page opens and on upward scrolls, remembering the scroll that last
 * moved it.
 */
#include "view_model/home/settings_sub_page_offset.h"

void SettingsSubPageOffset::onSubDisplayChanged(SettingSubDisplay display, double scroll) {
    if (display != SettingSubDisplay::aboutApp && display != SettingSubDisplay::helpWebsite &&
        display != SettingSubDisplay::productInfo)
        return;
    lastScroll_ = scroll;
    offset_ = offsetFor(scroll);
}

void SettingsSubPageOffset::onScrolled(double scroll) {
    // lastScroll_ only falls: from 100, scrolling to 300 and then 250 changes nothing, and 80 sets
    // the blank for 80.
    if (scroll >= lastScroll_) return;
    offset_ = offsetFor(scroll);
    lastScroll_ = scroll;
}
