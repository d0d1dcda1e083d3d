#pragma once

#include "view_model/color_roles.h"

#include <QColor>

// The contrast ratio of two opaque colours as the accessibility guidelines define it, from 1 to 21.
[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b);
// `top`, translucent or not, painted over the opaque `ground`.
[[nodiscard]] QColor composedOver(const QColor& top, const QColor& ground);

// The look of the selected row of a list (the current sound mode, the settings entry whose panel is
// open). The bar is the theme's primary colour at half strength on a dark ground of its own, so that it
// looks the same over any wallpaper; a light primary is laid on thinner until white text on the bar
// reads at 4.5:1 at least. A mark on the bar (the sound mode's check) keeps the primary colour where
// that stands out at 3:1 against the bar, else it is white.
struct SelectedRowColors {
    QColor bar;
    QColor text;
    QColor mark;
};
[[nodiscard]] SelectedRowColors selectedRowColors(Argb primary);

// The shade of `text` nearest to it that reads at 4.5:1 at least on the opaque `ground`: mixed towards
// white on a dark ground, towards black on a light one. A text that already reads keeps its colour.
[[nodiscard]] QColor readableShade(const QColor& text, const QColor& ground);

// The least contrast of a text and of a mark against what they stand on.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;
