#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QAbstractButton;

// One raised-button look: zero minimum size, zero padding, a rounded rectangle.
struct ButtonStyle {
    QColor background;
    // The label's colour, written into the style so that no later polish of the button puts a text
    // style's colour back over it; none leaves the label to the button's palette.
    std::optional<QColor> foreground;
    std::optional<QColor> borderColor;
    double borderWidth = 0;
    bool borderInside = false;
    double cornerRadius = 0;
    std::optional<QColor> disabledBackground;
    std::optional<QColor> disabledForeground;
    bool clickFeedback = true;

    // The style sheet of a QPushButton (or a subclass) in this look.
    [[nodiscard]] QString styleSheet() const;
    void applyTo(QAbstractButton& button) const;
};

// The button looks of every screen. The five presets are fixed at their first use (so `selectorInactive`
// keeps the card colour of the theme in force then); the five functions follow the colours they get.
// Black or white, whichever reads better on `ground`: the label of a key filled with that colour.
[[nodiscard]] QColor labelColourOn(const QColor& ground);
// What a piece filled with `primary` at half strength (a badge, a banner, the selected navigation key)
// shows on the dark page it lies on: the ground its label is read on.
[[nodiscard]] QColor halfPrimaryGround(const QColor& primary);

class MyElevatedButtonStyles {
public:
    static ButtonStyle positive(QColor color);
    static ButtonStyle positiveSub(QColor color);
    static ButtonStyle newFirmware(QColor color);
    static ButtonStyle selectorActive(QColor color);
    static ButtonStyle navigationSelected(QColor color, QColor borderColor);

    static const ButtonStyle& negative();
    static const ButtonStyle& normal();
    static const ButtonStyle& selectorInactive();
    static const ButtonStyle& navigationNotSelected();
    static const ButtonStyle& productInfo();
};
