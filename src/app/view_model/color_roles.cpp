#include "view_model/color_roles.h"

#include "app_context.h"

ColorRoles& ColorRoles::instance() { return AppContext::current().single<ColorRoles>(); }

void ColorRoles::apply(const ThemeColorSet& set) {
    colors_ = set;
    navigationBorder_ = withAlpha(set.primary, 51);
}

Argb myColorPrimary() { return ColorRoles::instance().colors().primary; }
Argb myColorCardBackground() { return ColorRoles::instance().colors().cardBackground; }
Argb myColorCardBottomHalfBackground() { return ColorRoles::instance().colors().cardBottomHalfBackground; }
Argb myColorActiveToggle() { return ColorRoles::instance().colors().activeToggle; }
Argb myColorMainBackgroundBase() { return ColorRoles::instance().colors().mainBackgroundBase; }
Argb myColorTitleBarBackground() { return ColorRoles::instance().colors().titleBarBackground; }
Argb myColorNavigationBorder() { return ColorRoles::instance().navigationBorder(); }

void applyThemeColors(const ThemeColorSet& set) { ColorRoles::instance().apply(set); }
