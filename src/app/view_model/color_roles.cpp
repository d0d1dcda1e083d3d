/*
 * Gives screens their theme colours. Each myColor function reads the application context's
 * ColorRoles, or a copy holding the start values when no context exists. applyThemeColors replaces
 * all the roles as one group.
 */
#include "view_model/color_roles.h"

#include "app_context.h"

ColorRoles& ColorRoles::instance() {
    return AppContext::current().single<ColorRoles>();
}

namespace {

// Outside an application context (a tool drawing one picture) the roles keep their start values.
const ColorRoles& roles() {
    static const ColorRoles startValues;
    return AppContext::exists() ? ColorRoles::instance() : startValues;
}

}  // namespace

void ColorRoles::apply(const ThemeColorSet& set) {
    colors_ = set;
    // The border is the primary at alpha 51 of 255. For example, 0xFF2AD2C9 becomes 0x332AD2C9.
    navigationBorder_ = withAlpha(set.primary, 51);
}

Argb myColorPrimary() {
    return roles().colors().primary;
}
Argb myColorCardBackground() {
    return roles().colors().cardBackground;
}
Argb myColorCardBottomHalfBackground() {
    return roles().colors().cardBottomHalfBackground;
}
Argb myColorActiveToggle() {
    return roles().colors().activeToggle;
}
Argb myColorMainBackgroundBase() {
    return roles().colors().mainBackgroundBase;
}
Argb myColorTitleBarBackground() {
    return roles().colors().titleBarBackground;
}
Argb myColorNavigationBorder() {
    return roles().navigationBorder();
}

// Unlike the readers, this goes straight through instance(), so it acts on the current application
// context.
void applyThemeColors(const ThemeColorSet& set) {
    ColorRoles::instance().apply(set);
}
