#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

#include "view/common/controls/slider_shapes.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/app_theme.h"

class QApplication;

// The toolkit text styles of the theme, all in 0xE6FFFFFF; sizes in logical pixels, not scaled.
struct ThemeTextStyles {
    TextStyle displayLarge, displayMedium, displaySmall, titleMedium;        // ellipsis
    TextStyle headlineSmall, titleLarge, titleSmall, bodyMedium, bodySmall;  // clip
};

// The on/off switch: thumb, track and track outline, selected and not.
struct SwitchColors {
    QColor thumbSelected, thumbUnselected, trackSelected, trackUnselected, outlineSelected, outlineUnselected;
};

// The segmented button: the selected segment filled with the primary colour and labelled black.
struct SegmentedButtonLook {
    QColor selectedFill, selectedLabel, label;
    double cornerRadius = 8;
};

// The sub-page title bar of the toolkit.
struct AppBarLook {
    QColor background, foreground;
    double toolbarHeight = 64;
};

// The application theme: fonts, palette and the look of the standard controls, built from the
// current primary colour and font mode.
struct AppThemeData {
    QColor primary;
    FontMode fontMode = FontMode::notoSans;
    // The first family and its fallbacks, in order.
    QStringList fontFamilies;
    QPalette palette;
    // The look of the standard controls (sliders, check boxes, tooltips).
    QString styleSheet;
    ThemeTextStyles textTheme;
    SliderThemeData slider;
    SwitchColors switches;
    SegmentedButtonLook segmentedButton;
    AppBarLook appBar;
    // Cards: the card colour role, corner radius 5; the card colour of pages such as the licence page.
    QColor cardColor;
    double cardCornerRadius = 5;
    QColor pageCardColor;
    QColor checkboxFill, checkboxOutline;
    QColor listTileText;

    // The theme in force; the common theme until the root application applies another.
    static const AppThemeData& active();
    // Makes `theme` the theme in force and, when an application object exists, applies its palette,
    // font and style sheet to it.
    static void apply(const AppThemeData& theme);
};

[[nodiscard]] AppThemeData buildLightTheme(QColor primary, FontMode mode);

// "#AARRGGBB" for style sheets.
[[nodiscard]] QString cssColor(const QColor& color);
