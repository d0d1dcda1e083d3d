#pragma once

#include <QWidget>

// The rounded card of the sound page's settings in the theme's card colour, inset from the widget's
// top and bottom by an outer margin. Its children lie inside `cardRect()`.
class CardFrame : public QWidget {
    Q_OBJECT
public:
    explicit CardFrame(int outerMargin, QWidget* parent = nullptr);

    [[nodiscard]] QRect cardRect() const { return rect().adjusted(0, outerMargin_, 0, -outerMargin_); }
    // How far every card's title stands in from the card's left edge, so that the titles of a page line
    // up: the setting cards' inner inset of the layout in force (7.5 in the phone layout, 16 on the
    // desktop), whatever the style of the single card.
    [[nodiscard]] static int titleInset();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int outerMargin_;
};
