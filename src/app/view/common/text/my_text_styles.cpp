#include "view/common/text/my_text_styles.h"

#include "app_context.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/wall_paper.h"
#include "view/common/theme/app_theme_data.h"
#include "view/common/theme/selected_row.h"
#include "view_model/color_roles.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {

// The design size of a widget's font, and the pixel size it was given for it, while the font is the
// one a scaled text style gave it.
const char* const kDesignFontSize = "designFontSize";
const char* const kScaledFontPixels = "scaledFontPixels";

int fontPixelsFor(double size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Gives every widget whose font came from a scaled text style the pixel size of the new scale. A
// widget whose font was set otherwise since keeps it.
class ScaledFontFollower : public QObject {
public:
    ScaledFontFollower() {
        connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [] { followScale(); });
    }

private:
    static void followScale() {
        const auto widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets) {
            const QVariant design = widget->property(kDesignFontSize);
            if (!design.isValid()) continue;
            QFont font = widget->font();
            if (font.pixelSize() != widget->property(kScaledFontPixels).toInt()) {
                widget->setProperty(kDesignFontSize, QVariant());
                continue;
            }
            const int pixels = fontPixelsFor(wMax(design.toDouble()));
            if (pixels == font.pixelSize()) continue;
            font.setPixelSize(pixels);
            widget->setFont(font);
            widget->setProperty(kScaledFontPixels, pixels);
        }
    }
};

}  // namespace

QFont TextStyle::font() const {
    QFont result;
    result.setFamilies(AppThemeData::active().fontFamilies);
    result.setPixelSize(fontPixelsFor(size));
    result.setWeight(static_cast<QFont::Weight>(weight));
    result.setUnderline(underline);
    return result;
}

void TextStyle::applyTo(QWidget& widget) const {
    const QFont scaled = font();
    widget.setFont(scaled);
    if (designSize > 0) {
        AppContext::current().single<ScaledFontFollower>();
        widget.setProperty(kDesignFontSize, designSize);
        widget.setProperty(kScaledFontPixels, scaled.pixelSize());
    } else {
        widget.setProperty(kDesignFontSize, QVariant());
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget.setPalette(palette);
}

TextStyle TextStyle::copyWith(double newSize, QColor newColor) const {
    TextStyle copy = *this;
    copy.size = newSize;
    copy.designSize = 0;
    copy.color = newColor;
    return copy;
}

TextStyle TextStyle::withColor(QColor newColor) const {
    TextStyle copy = *this;
    copy.color = newColor;
    return copy;
}

TextStyle TextStyle::scaledCopy(double newDesignSize, QColor newColor) const {
    TextStyle copy = copyWith(wMax(newDesignSize), newColor);
    copy.designSize = newDesignSize;
    return copy;
}

namespace {

// The home shell's base colour, under a page whose background is translucent.
constexpr Argb kShellBase = 0xFF191919;

// The theme whose colours are in force. Pages made again on a change of colours run before the theme
// holder takes its new state, so the colours tell, not the holder.
AppTheme themeInForce(const ThemeColorSet& colors) {
    for (AppTheme theme : {AppTheme::mv_0, AppTheme::mv_1, AppTheme::mv_2, AppTheme::mv_3, AppTheme::cn})
        if (themeColorSetOf(theme) == colors) return theme;
    return AppTheme::normal;
}

// The lightest ground a text of the theme in force can stand on: a card over the lightest point of
// the page beneath it.
QColor lightestCardGround() {
    const ThemeColorSet& colors = ColorRoles::instance().colors();
    const std::optional<WallpaperConfig> wallpaper = WallPaper::wallpaperFor(themeInForce(colors));
    const QColor page =
        wallpaper ? QColor::fromRgba(wallpaper->lightest)
                  : composedOver(QColor::fromRgba(colors.mainBackgroundBase), QColor::fromRgba(kShellBase));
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
    s.size = wMax(designSize);
    s.designSize = designSize;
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
    return readableTextColor(QColor::fromRgba(kStandardGrey));
}
QColor primary() {
    return myColorPrimaryText();
}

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
    return style(12, white(), kClip).copyWith(12, white());
}
