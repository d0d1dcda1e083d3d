#pragma once

#include <QPushButton>
#include <QStringList>

// A target button of the band editor: its picture, 6 apart from its text, centred. A text too long for
// the button's width breaks after its middle dot onto a second line, and only what still does not fit
// is drawn smaller (down to 8), never cut. The button's own font stays the one its style gave, so it
// still follows every new scale.
class SelectorButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The font the text is drawn in at the present width.
    [[nodiscard]] QFont paintedFont() const;
    // The lines the text is drawn in at the present width.
    [[nodiscard]] QStringList textLines() const;
    // Where the text is drawn.
    [[nodiscard]] QRect textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Fit {
        QFont font;
        QStringList lines;
    };
    [[nodiscard]] Fit fit() const;
    [[nodiscard]] int inset() const;
    [[nodiscard]] int gap() const;
    [[nodiscard]] QRect textRect(const Fit& fit) const;
};
