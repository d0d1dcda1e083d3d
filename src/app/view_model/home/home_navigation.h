#pragma once

#include "core/bilingual_text.h"
#include "model/state/tavrion_model.h"
#include "view_model/app_theme.h"
#include "view_model/color_roles.h"
#include "view_model/navigation_notifier.h"

#include <QString>

#include <optional>
#include <vector>

// What both home shells decide without pixels: which sections they offer, what a choice in the
// navigation does, what the lock hides, and the edition column with its theme buttons.

// The sections in page order: the four always, the developer section while it is unlocked.
[[nodiscard]] std::vector<NavigationSection> offeredSections(bool diagnostic);
[[nodiscard]] const BilingualText& sectionLabel(NavigationSection section);

// The firmware update locks the navigation from its updating or error page on, for the rest of the run.
[[nodiscard]] bool isNavigationLocked();
// A navigation item shows as selected for the present section, unless the navigation is locked.
[[nodiscard]] bool isSectionSelected(NavigationSection section);
// A tap in the navigation: the section becomes the present one and the firmware section goes back to
// its top page, so tapping the present section's item also resets it. Nothing while locked.
void chooseSection(NavigationSection section);
// A swipe of the phone page view to page `index`: the section follows unless the page view is being
// moved by the program; the firmware section keeps its page.
void swipeToSection(int index, bool pageAnimating);

// The tallest the desktop navigation column and the edition column grow for this set.
[[nodiscard]] int homeColumnMaxHeight(const TavrionModel& record);
// The edition column shows for a connected set with a mascot or theme buttons, while unlocked.
[[nodiscard]] bool showsEditionColumn(const TavrionModel& record, bool locked);

// One theme button of an edition panel: the theme it stands for, its colour, and the lamp index a
// press sets (the theme's position among the themes, less one).
struct ThemeButtonSpec {
    AppTheme theme;
    Argb color;

    [[nodiscard]] int ledIndex() const { return static_cast<int>(theme) - 1; }
    // Ringed while it stands for the set's lamp index.
    [[nodiscard]] bool isSelected(qint64 setLedIndex) const { return ledIndex() == setLedIndex; }
};
[[nodiscard]] const std::vector<ThemeButtonSpec>& morvithThemeButtons();
[[nodiscard]] const std::vector<ThemeButtonSpec>& cindralThemeButtons();

// The Cindral neck-speaker picture of a lamp index: one for 0, one for 1, none for any other.
[[nodiscard]] std::optional<QString> cindralNeckSpeakerPicture(qint64 ledIndex);
// The lamp index a tap on the Cindral picture sets: 1 from 0, else 0.
[[nodiscard]] constexpr int nextCindralLedIndex(qint64 ledIndex) {
    return ledIndex == 0 ? 1 : 0;
}

// The hover texts of the two edition panels.
[[nodiscard]] const BilingualText& morvithPanelTooltip();
[[nodiscard]] const BilingualText& cindralPanelTooltip();
