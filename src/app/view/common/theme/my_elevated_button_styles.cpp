#include "view/common/theme/my_elevated_button_styles.h"

#include "app_context.h"
#include "view/common/theme/app_theme_data.h"
#include "view/common/theme/selected_row.h"
#include "view_model/color_roles.h"

#include <QAbstractButton>

QString ButtonStyle::styleSheet() const {
    // An inside border keeps the button's outer size; an outside one is drawn around the same box in
    // this toolkit as well, so both come out as a plain border here.
    QString border = borderColor
                         ? QStringLiteral("%1px solid %2").arg(borderWidth).arg(cssColor(*borderColor))
                         : QStringLiteral("none");
    const QString label = foreground ? QStringLiteral(" color: %1;").arg(cssColor(*foreground)) : QString();
    QString css =
        QStringLiteral("QAbstractButton { background: %1; border: %2; border-radius: %3px; padding: 0px;%4 }")
            .arg(cssColor(background), border)
            .arg(cornerRadius)
            .arg(label);
    if (clickFeedback) {
        QColor pressed = background.lighter(130);
        if (background.alpha() == 0) pressed = QColor(255, 255, 255, 30);
        css += QStringLiteral("QAbstractButton:pressed { background: %1; }").arg(cssColor(pressed));
    }
    if (disabledBackground || disabledForeground) {
        css += QStringLiteral("QAbstractButton:disabled {");
        if (disabledBackground) css += QStringLiteral(" background: %1;").arg(cssColor(*disabledBackground));
        if (disabledForeground) css += QStringLiteral(" color: %1;").arg(cssColor(*disabledForeground));
        css += QStringLiteral(" }");
    }
    return css;
}

void ButtonStyle::applyTo(QAbstractButton& button) const {
    // The toolkit polishes the button and its children anew on every style sheet it is given, even
    // the one it has; pages reapply their looks on each change of the set's state.
    const QString sheet = styleSheet();
    if (button.styleSheet() != sheet) button.setStyleSheet(sheet);
}

namespace {

QColor alpha(QColor color, int value) {
    color.setAlpha(value);
    return color;
}

ButtonStyle rounded(QColor background, double radius, std::optional<QColor> border = std::nullopt,
                    double borderWidth = 0) {
    ButtonStyle style;
    style.background = background;
    style.cornerRadius = radius;
    style.borderColor = border;
    style.borderWidth = borderWidth;
    return style;
}

// A disabled button greys out: the standard grey at alpha 128, its text white at alpha 204.
ButtonStyle withDisabledLook(ButtonStyle style) {
    style.disabledBackground = QColor(0x9E, 0x9E, 0x9E, 128);
    style.disabledForeground = QColor(255, 255, 255, 204);
    return style;
}

// Each preset is made at its own first use and kept for the process.
struct FixedButtonStyles {
    std::optional<ButtonStyle> negative, normal, selectorInactive, navigationNotSelected, productInfo;
};

template <class Make>
const ButtonStyle& fixed(std::optional<ButtonStyle> FixedButtonStyles::*slot, Make make) {
    auto& presets = AppContext::current().single<FixedButtonStyles>();
    if (!(presets.*slot)) presets.*slot = make();
    return *(presets.*slot);
}

}  // namespace

QColor labelColourOn(const QColor& ground) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, ground) >= contrastRatio(white, ground) ? black : white;
}

QColor halfPrimaryGround(const QColor& primary) {
    QColor half = primary;
    half.setAlpha(128);
    return composedOver(half, QColor::fromRgba(0xFF191919));
}

ButtonStyle MyElevatedButtonStyles::positive(QColor color) {
    // A key filled with the primary colour, which may be light or dark by theme and dot.
    ButtonStyle style = rounded(color, 5);
    style.foreground = labelColourOn(color);
    return withDisabledLook(style);
}

ButtonStyle MyElevatedButtonStyles::positiveSub(QColor color) {
    return withDisabledLook(rounded(QColor::fromRgba(0xFF202020), 5, color, 2));
}

ButtonStyle MyElevatedButtonStyles::newFirmware(QColor color) {
    return rounded(alpha(color, 128), 19);
}

ButtonStyle MyElevatedButtonStyles::selectorActive(QColor color) {
    return rounded(color, 8);
}

ButtonStyle MyElevatedButtonStyles::navigationSelected(QColor color, QColor borderColor) {
    ButtonStyle style = rounded(alpha(color, 128), 4, borderColor, 1);
    style.clickFeedback = false;
    return style;
}

const ButtonStyle& MyElevatedButtonStyles::negative() {
    return fixed(&FixedButtonStyles::negative, [] {
        ButtonStyle style = rounded(QColor::fromRgba(0xFF272727), 5, QColor::fromRgba(0xFF3D3D3D), 2);
        style.borderInside = true;
        return style;
    });
}

const ButtonStyle& MyElevatedButtonStyles::normal() {
    return fixed(&FixedButtonStyles::normal, [] { return rounded(QColor(255, 255, 255, 64), 5); });
}

const ButtonStyle& MyElevatedButtonStyles::selectorInactive() {
    return fixed(&FixedButtonStyles::selectorInactive,
                 [] { return rounded(QColor::fromRgba(myColorCardBackground()), 8); });
}

const ButtonStyle& MyElevatedButtonStyles::navigationNotSelected() {
    return fixed(&FixedButtonStyles::navigationNotSelected, [] { return rounded(Qt::transparent, 4); });
}

const ButtonStyle& MyElevatedButtonStyles::productInfo() {
    return fixed(&FixedButtonStyles::productInfo, [] {
        const QColor grey = QColor::fromRgba(0xFF303030);
        ButtonStyle style = rounded(grey, 5);
        style.disabledBackground = grey;
        style.disabledForeground = grey;
        return style;
    });
}
