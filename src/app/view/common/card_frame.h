#pragma once

#include <QWidget>

// The rounded card of the sound page's settings in the theme's card colour, inset from the widget's
// top and bottom by an outer margin. Its children lie inside `cardRect()`.
class CardFrame : public QWidget {
    Q_OBJECT
public:
    explicit CardFrame(int outerMargin, QWidget* parent = nullptr);

    [[nodiscard]] QRect cardRect() const { return rect().adjusted(0, outerMargin_, 0, -outerMargin_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int outerMargin_;
};
