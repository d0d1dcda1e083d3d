#pragma once

#include <QtGlobal>

// A colour as 0xAARRGGBB; kept free of the GUI module so that the theme holder can apply colour sets.
using Argb = quint32;

[[nodiscard]] constexpr Argb withAlpha(Argb color, int alpha) {
    return (static_cast<Argb>(alpha & 0xFF) << 24) | (color & 0x00FFFFFFu);
}

// The six colours an edition theme replaces, in the order of its colour set.
struct ThemeColorSet {
    Argb primary;
    Argb cardBackground;
    Argb cardBottomHalfBackground;
    Argb activeToggle;
    Argb mainBackgroundBase;
    Argb titleBarBackground;

    friend constexpr bool operator==(const ThemeColorSet&, const ThemeColorSet&) = default;
};

// The colours that screens read when they are built. They start with the common theme's values and
// are replaced as a group when the theme holder applies a colour set.
class ColorRoles {
public:
    static ColorRoles& instance();

    [[nodiscard]] const ThemeColorSet& colors() const { return colors_; }
    [[nodiscard]] Argb navigationBorder() const { return navigationBorder_; }

    // The six roles take the set's colours; the navigation border always follows the new primary.
    void apply(const ThemeColorSet& set);

private:
    ThemeColorSet colors_{0xFF2AD2C9, 0xFF303030, 0xFF202020, 0xFF303030, 0xFF191919, 0xFF191919};
    Argb navigationBorder_ = withAlpha(0xFF2AD2C9, 51);
};

[[nodiscard]] Argb myColorPrimary();
[[nodiscard]] Argb myColorCardBackground();
[[nodiscard]] Argb myColorCardBottomHalfBackground();
[[nodiscard]] Argb myColorActiveToggle();
[[nodiscard]] Argb myColorMainBackgroundBase();
[[nodiscard]] Argb myColorTitleBarBackground();
[[nodiscard]] Argb myColorNavigationBorder();

// Replaces the colour roles by `set` (the navigation border becomes its primary at alpha 51).
void applyThemeColors(const ThemeColorSet& set);
