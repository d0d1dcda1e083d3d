/*
 * Builds the application's dark-ground theme and keeps the one in force. The theme in force lives
 * in an ActiveTheme object held once per AppContext. active() reads it, or a static theme built
 * the same way when no context exists. apply() replaces it and pushes its font families, palette
 * and style sheet into QApplication. buildLightTheme fills every field from the primary colour and
 * the font mode.
 */
#include "view/common/theme/app_theme_data.h"

#include "app_context.h"
#include "view_model/color_roles.h"

#include <QApplication>
#include <QFont>

namespace {

struct ActiveTheme {
    // Starts from the same colour and mode as active()'s fallback, so a read before any apply()
    // gives the same theme with or without a context.
    AppThemeData theme = buildLightTheme(QColor::fromRgba(0xFF2AD2C9), FontMode::notoSans);
};

QColor argb(Argb value) {
    return QColor::fromRgba(value);
}

}  // namespace

QString cssColor(const QColor& color) {
    return color.name(QColor::HexArgb);
}

const AppThemeData& AppThemeData::active() {
    static const AppThemeData fallback = buildLightTheme(QColor::fromRgba(0xFF2AD2C9), FontMode::notoSans);
    // The static fallback is built on the first call and kept for the process.
    if (!AppContext::exists()) return fallback;
    return AppContext::current().single<ActiveTheme>().theme;
}

void AppThemeData::apply(const AppThemeData& theme) {
    AppContext::current().single<ActiveTheme>().theme = theme;
    // Null when no instance exists or it is not a QApplication. The stored theme has changed
    // anyway, and only the toolkit-wide settings are skipped.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr) return;
    // Starts from the current application font, so only its families change and its size and other
    // settings stay.
    QFont font = QApplication::font();
    font.setFamilies(theme.fontFamilies);
    QApplication::setFont(font);
    QApplication::setPalette(theme.palette);
    application->setStyleSheet(theme.styleSheet);
}

AppThemeData buildLightTheme(QColor primary, FontMode mode) {
    AppThemeData theme;
    theme.primary = primary;
    theme.fontMode = mode;
    // Families in fallback order. The mixed mode gives three, and every other mode gives the same
    // single family twice.
    theme.fontFamilies = mode == FontMode::mixed
                             ? QStringList{QStringLiteral("Special Elite"), QStringLiteral("Noto Serif JP"),
                                           QStringLiteral("Noto Sans JP")}
                             : QStringList{QStringLiteral("Noto Sans JP"), QStringLiteral("Noto Sans JP")};

    // The text and background colours below are shared by the palette, the text styles and the app
    // bar.
    const QColor text = argb(0xE6FFFFFF);
    const QColor background = argb(0xFF191919);
    QPalette& p = theme.palette;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::AlternateBase, argb(myColorCardBackground()));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Button, argb(myColorCardBackground()));
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, primary);
    p.setColor(QPalette::ToolTipBase, argb(0xFF303030));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x9E, 0x9E, 0x9E));
    // Disabled labels and button text are white at alpha 97 out of 255.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(255, 255, 255, 97));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(255, 255, 255, 97));

    // Every style takes the shared text colour, and only size and clipping differ.
    const auto textStyle = [&text](double size, bool clip) {
        TextStyle style;
        style.size = size;
        style.color = text;
        style.clip = clip;
        return style;
    };
    // Filled in ThemeTextStyles' declaration order. The first four (28, 14, 12, 18) do not clip,
    // and the last five (18, 18, 14, 18, 14) do.
    theme.textTheme = {textStyle(28, false), textStyle(14, false), textStyle(12, false),
                       textStyle(18, false), textStyle(18, true),  textStyle(18, true),
                       textStyle(14, true),  textStyle(18, true),  textStyle(14, true)};
    theme.slider = standardSliderThemeData(primary);
    // In SwitchColors' order: thumbs, then tracks, then outlines, each selected then unselected.
    // The primary colour fills the selected track and outline.
    theme.switches = {argb(0xFF595959), argb(0xFFF5F5F5), primary, argb(myColorCardBackground()),
                      primary,          argb(0xFFF5F5F5)};
    // Selected fill, selected label, label, corner radius 8.
    theme.segmentedButton = {primary, Qt::black, text, 8};
    // Background, foreground, toolbar height 64.
    theme.appBar = {background, text, 64};
    theme.cardColor = argb(myColorCardBackground());
    theme.pageCardColor = background;
    theme.checkboxFill = primary;
    theme.checkboxOutline = text;
    theme.listTileText = text;

    const QString primaryCss = cssColor(primary);
    QColor overlay = primary;
    // The primary colour at alpha 0.18, used as the %2 border of a hovered slider thumb.
    overlay.setAlphaF(0.18);
    // One arg call fills both placeholders, and every %1 in the sheet gets the primary colour.
    theme.styleSheet =
        QStringLiteral(
            // Sliders: a 2-pixel track across the whole width and a square 6×25 white thumb.
            "QSlider::groove:horizontal { height: 2px; background: #80ffffff; border: none; }"
            "QSlider::sub-page:horizontal { height: 2px; background: %1; }"
            "QSlider::add-page:horizontal { height: 2px; background: #80ffffff; }"
            "QSlider::sub-page:horizontal:disabled { background: #ff3f3f3f; }"
            "QSlider::handle:horizontal { width: 6px; height: 25px; margin: -12px 0; border-radius: 3px;"
            " background: #ffffffff; }"
            "QSlider::handle:horizontal:hover { border: 4px solid %2; margin: -16px -4px; }"
            "QSlider::handle:horizontal:disabled { background: #ff6e6e6e; }"
            // Check boxes: filled with the primary colour when checked, a thin light outline otherwise.
            "QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid #e6ffffff; border-radius: "
            "2px;"
            " background: transparent; }"
            "QCheckBox::indicator:checked { background: %1; border-color: %1; }"
            "QToolTip { color: #e6ffffff; background: #ff303030; border: none; }"
            "QScrollArea { background: transparent; border: none; }")
            .arg(primaryCss, cssColor(overlay));
    return theme;
}
