#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// One text style of the closed family below: a size in logical pixels (already scaled), a colour,
// a weight and what happens to text that does not fit.
struct TextStyle {
    double size = 12;
    // The design size `size` was scaled from; 0 for a size that stays as it is at every window size.
    double designSize = 0;
    QColor color = Qt::white;
    bool clip = false;  // false: ellipsis
    bool underline = false;
    QColor decorationColor;
    int weight = 700;

    // The font in the families of the active theme.
    [[nodiscard]] QFont font() const;
    [[nodiscard]] Qt::TextElideMode elideMode() const { return clip ? Qt::ElideNone : Qt::ElideRight; }
    // Sets the widget's font and text colour. A scaled size follows every later change of the window's
    // scale for as long as the widget keeps this font, so a page need not be built again for it.
    void applyTo(QWidget& widget) const;
    // A size given in logical pixels, which stays as given.
    [[nodiscard]] TextStyle copyWith(double newSize, QColor newColor) const;
    // A size given in design pixels, scaled as every style is.
    [[nodiscard]] TextStyle scaledCopy(double newDesignSize, QColor newColor) const;
    // The same size in another colour.
    [[nodiscard]] TextStyle withColor(QColor newColor) const;
};

// The text styles of every screen, recomputed at each use so that they follow the window size and
// the current primary colour.
class MyTextStyles {
public:
    // The base every style derives from: white, bold, scaled 12, ellipsis.
    static TextStyle baseTextStyle();
    static TextStyle displayHint();
    static TextStyle displayProgressLabelNotYet();
    static TextStyle displaySpeakerBalanceFrontRearTablet();
    static TextStyle displayUrl();
    static TextStyle displaySubtitle();
    static TextStyle progressInactive();
    static TextStyle progressActive();
    static TextStyle displayTinyClip();
    static TextStyle displayFrontRearPhone();
    static TextStyle copyrightHalvorn();
    static TextStyle bottomNavigationBarLabelStyle();
    static TextStyle displaySpeakerBalanceFrontRear();
    static TextStyle displayMedium();
    static TextStyle displayMediumClip();
    static TextStyle displayMediumInverted();
    static TextStyle displayCopyToClipboard();
    static TextStyle displaySettingAddDeviceSubNote();
    static TextStyle displayPrivacyPolicyUrl();
    static TextStyle displayLinkManualUrl();
    static TextStyle selectorActive();
    static TextStyle selectorInactive();
    static TextStyle firmwareUpdatePositive();
    static TextStyle displaySettingAddDevice();
    static TextStyle displayPhoneEditLabel();
    static TextStyle displayPhoneEditLabeInvertedd();
    static TextStyle displayDialogOk();
    static TextStyle displaySettingAddDeviceHyperLink();
    static TextStyle newFirmwareFound();
    static TextStyle displaySelfDiagnosticGoNext();
    static TextStyle wirelessPairingGuidanceDone();
    static TextStyle titleMedium();
    static TextStyle displayScreenTitle();
    static TextStyle displayLarge();
    // The window title: 12 logical pixels at every window size.
    static TextStyle titleBarTitle();
};

// The shade of a text colour that reads on every card and page of the theme in force. Over an edition
// wallpaper the cards are translucent, so the lightest point of the wallpaper under a card sets how
// light a text must be; on the common theme's opaque cards the colours read as they are.
[[nodiscard]] QColor readableTextColor(QColor color);
// The primary colour as a text takes it (links, notes, inline marks).
[[nodiscard]] QColor myColorPrimaryText();

// The standard mid grey of the toolkit's palette.
inline constexpr QRgb kStandardGrey = 0xFF9E9E9E;
