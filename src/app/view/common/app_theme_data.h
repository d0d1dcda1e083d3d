#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

#include "view_model/app_theme.h"

class QApplication;

// The application theme: fonts, palette and the look of the standard controls, built from the
// current primary colour and font mode.
struct AppThemeData {
    QColor primary;
    FontMode fontMode = FontMode::notoSans;
    // The first family and its fallbacks, in order.
    QStringList fontFamilies;
    QPalette palette;
    // The look of the standard controls (sliders, switches, check boxes, cards, app bars).
    QString styleSheet;

    // The theme in force; the common theme until the root application applies another.
    static const AppThemeData& active();
    // Makes `theme` the theme in force and, when an application object exists, applies its palette,
    // font and style sheet to it.
    static void apply(const AppThemeData& theme);
};

[[nodiscard]] AppThemeData buildLightTheme(QColor primary, FontMode mode);

// "#AARRGGBB" for style sheets.
[[nodiscard]] QString cssColor(const QColor& color);
