#pragma once

#include "view/common/controls/card_frame.h"
#include "view/common/controls/my_slider.h"

class QLabel;
class RollingCounter;

// The volume card: a title, an icon, a continuous slider from 0 to 16 and a rolling counter of the
// value rounded to a whole number. It holds nothing of its own: it draws the value it is given and
// reports the user's changes through its actions. New values arrive in place (`setValue`), so a drag
// in progress is never interrupted and a value from the device never comes back as an edit.
class SliderCard : public CardFrame {
    Q_OBJECT
public:
    static constexpr double kMinimum = 0;
    static constexpr double kMaximum = 16;

    // `icon` becomes the card's child. `desktopStyle` chooses the desktop layout, else the phone one.
    SliderCard(QString title, double value, MySlider::ValueCallback onChanged,
               MySlider::ValueCallback onChangeEnd, QWidget* icon, bool desktopStyle,
               QWidget* parent = nullptr);

    void setValue(double value);
    void setTitle(const QString& title);
    // Replaces the icon (the old one is deleted).
    void setIcon(QWidget* icon);

    [[nodiscard]] MySlider* slider() const { return slider_; }
    [[nodiscard]] RollingCounter* counter() const { return counter_; }
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] bool isDesktopStyle() const { return desktop_; }

    // The whole number the counter shows for a value: the nearest, halves away from zero.
    [[nodiscard]] static int counterValueOf(double value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();

    bool desktop_;
    QLabel* title_ = nullptr;
    QWidget* row_ = nullptr;
    QWidget* icon_ = nullptr;
    MySlider* slider_ = nullptr;
    RollingCounter* counter_ = nullptr;
};
