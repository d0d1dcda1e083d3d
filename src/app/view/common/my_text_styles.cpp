/*
 * Builds the app's text styles. TextStyle turns its size, weight, underline and colour into a
 * QFont and a widget palette. Each named style comes from style(), with a design size scaled by
 * wMax, a colour and a clip flag. Colours that must be readable go through readableTextColor,
 * which checks them against the lightest card ground of the theme in force, found by matching the
 * current colour set to a theme and its wallpaper.
 */
#include "view/common/my_text_styles.h"

#include "view/common/app_theme_data.h"
#include "view/common/screen_scaling.h"
#include "view/common/selected_row.h"
#include "view/common/wall_paper.h"
#include "view_model/color_roles.h"

#include <QPalette>
#include <QWidget>

#include <cmath>

QFont TextStyle::font() const {
    QFont result;
    result.setFamilies(AppThemeData::active().fontFamilies);
    // The pixel size is rounded and kept at least 1, so a size of 0.4 becomes 1 rather than 0.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    result.setWeight(static_cast<QFont::Weight>(weight));
    result.setUnderline(underline);
    return result;
}

void TextStyle::applyTo(QWidget& widget) const {
    widget.setFont(font());
    QPalette palette = widget.palette();
    // Window text, text and button text all take the colour, so labels, editable fields and
    // buttons all follow the style.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
}

TextStyle TextStyle::copyWith(double newSize, QColor newColor) const {
    // Every other field carries over; only the size and colour change.
    TextStyle copy = *this;
    copy.size = newSize;
    copy.color = newColor;
    return copy;
}

namespace {

// The home shell's base colour, under a page whose background is translucent.
constexpr Argb kShellBase = 0xFF191919;

// The theme whose colours are in force. Pages made again on a change of colours run before the theme
// holder takes its new state, so the colours tell, not the holder.
AppTheme themeInForce(const ThemeColorSet& colors) {
    // A colour set that matches none of these themes counts as normal.
    for (AppTheme theme : {AppTheme::mv_0, AppTheme::mv_1, AppTheme::mv_2, AppTheme::mv_3, AppTheme::cn})
        if (themeColorSetOf(theme) == colors) return theme;
    return AppTheme::normal;
}

// The lightest ground a text of the theme in force can stand on: a card over the lightest point of
// the page beneath it.
QColor lightestCardGround() {
    // The colours are read again on each call, so a style built after a colour change gets the new
    // ground.
    const ThemeColorSet& colors = ColorRoles::instance().colors();
    const std::optional<WallpaperConfig> wallpaper = WallPaper::wallpaperFor(themeInForce(colors));
    const QColor page =
        wallpaper ? QColor::fromRgba(wallpaper->lightest)
                  : composedOver(QColor::fromRgba(colors.mainBackgroundBase), QColor::fromRgba(kShellBase));
    // The card colour is then laid over that page, giving the ground a text must be read on.
    return composedOver(QColor::fromRgba(colors.cardBackground), page);
}

}  // namespace

QColor readableTextColor(QColor color) {
    return readableShade(color, lightestCardGround());
}

QColor myColorPrimaryText() {
    return readableTextColor(QColor::fromRgba(myColorPrimary()));
}

namespace {

// Every style derives from one base: white, 12, bold, ellipsis.
TextStyle style(double designSize, QColor color, bool clip) {
    TextStyle s;
    // The size scales with the window through wMax; the colour and clip come in as arguments, and
    // the other fields keep TextStyle's defaults.
    s.size = wMax(designSize);
    s.color = color;
    s.clip = clip;
    return s;
}

QColor white() {
    return Qt::white;
}
QColor black() {
    return Qt::black;
}
QColor grey() {
    // Grey and primary are made readable on the lightest card ground, while white and black pass
    // unchanged.
    return readableTextColor(QColor::fromRgba(kStandardGrey));
}
QColor primary() {
    return myColorPrimaryText();
}

// These are passed as the clip field: true clips overflowing text, and false leaves the ellipsis.
constexpr bool kClip = true;
constexpr bool kEllipsis = false;

}  // namespace

TextStyle MyTextStyles::baseTextStyle() {
    return style(12, white(), kEllipsis);
}
TextStyle MyTextStyles::displayHint() {
    return style(12, white(), kClip);
}
TextStyle MyTextStyles::displayProgressLabelNotYet() {
    return style(12, grey(), kClip);
}
TextStyle MyTextStyles::displaySpeakerBalanceFrontRearTablet() {
    return style(12, white(), kClip);
}
TextStyle MyTextStyles::displayUrl() {
    return style(12, primary(), kClip);
}
TextStyle MyTextStyles::displaySubtitle() {
    return style(12, grey(), kEllipsis);
}
TextStyle MyTextStyles::progressInactive() {
    return style(11, white(), kClip);
}
TextStyle MyTextStyles::progressActive() {
    return style(11, black(), kClip);
}
TextStyle MyTextStyles::displayTinyClip() {
    return style(10, white(), kClip);
}
TextStyle MyTextStyles::displayFrontRearPhone() {
    return style(10, white(), kEllipsis);
}
TextStyle MyTextStyles::copyrightHalvorn() {
    // Half-strength white, as it shows on the lightest ground of the theme, lightened where that is
    // too faint to read.
    return style(10, readableTextColor(composedOver(QColor::fromRgba(0x80FFFFFF), lightestCardGround())),
                 kEllipsis);
}
TextStyle MyTextStyles::bottomNavigationBarLabelStyle() {
    return style(8, white(), kEllipsis);
}
TextStyle MyTextStyles::displaySpeakerBalanceFrontRear() {
    return style(8, white(), kClip);
}
TextStyle MyTextStyles::displayMedium() {
    return style(14, white(), kEllipsis);
}
TextStyle MyTextStyles::displayMediumClip() {
    return style(14, white(), kClip);
}
TextStyle MyTextStyles::displayMediumInverted() {
    return style(14, black(), kEllipsis);
}
TextStyle MyTextStyles::displayCopyToClipboard() {
    return style(14, primary(), kEllipsis);
}
TextStyle MyTextStyles::displaySettingAddDeviceSubNote() {
    return style(14, grey(), kClip);
}
TextStyle MyTextStyles::displayPrivacyPolicyUrl() {
    return style(14, primary(), kClip);
}
TextStyle MyTextStyles::displayLinkManualUrl() {
    return style(14, primary(), kEllipsis);
}
TextStyle MyTextStyles::selectorActive() {
    return style(14, black(), kEllipsis);
}
TextStyle MyTextStyles::selectorInactive() {
    return style(14, QColor::fromRgba(0xFFA0A0A0), kEllipsis);
}
TextStyle MyTextStyles::firmwareUpdatePositive() {
    return style(16, black(), kClip);
}
TextStyle MyTextStyles::displaySettingAddDevice() {
    return style(16, white(), kClip);
}
TextStyle MyTextStyles::displayPhoneEditLabel() {
    return style(16, white(), kEllipsis);
}
TextStyle MyTextStyles::displayPhoneEditLabeInvertedd() {
    return style(16, black(), kEllipsis);
}
TextStyle MyTextStyles::displayDialogOk() {
    return style(16, black(), kClip);
}

TextStyle MyTextStyles::displaySettingAddDeviceHyperLink() {
    TextStyle s = style(16, primary(), kClip);
    // The underline takes the same readable primary as the text, which is computed again here.
    s.underline = true;
    s.decorationColor = primary();
    return s;
}

TextStyle MyTextStyles::newFirmwareFound() {
    return style(16, primary(), kEllipsis);
}
TextStyle MyTextStyles::displaySelfDiagnosticGoNext() {
    return style(16, primary(), kClip);
}
TextStyle MyTextStyles::wirelessPairingGuidanceDone() {
    return style(16, QColor::fromRgba(0x64FFFFFF), kClip);
}
TextStyle MyTextStyles::titleMedium() {
    return style(18, white(), kEllipsis);
}
TextStyle MyTextStyles::displayScreenTitle() {
    return style(20, white(), kEllipsis);
}
TextStyle MyTextStyles::displayLarge() {
    return style(26, white(), kEllipsis);
}

TextStyle MyTextStyles::titleBarTitle() {
    TextStyle s = style(12, white(), kClip);
    // Resets the scaled size to a plain 12, so this title stays at 12 pixels at every scale.
    s.size = 12;
    return s;
}
