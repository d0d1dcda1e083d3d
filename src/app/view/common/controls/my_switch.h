#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class FrameAnimationController;

// The on/off switch: a rounded track with a knob that slides over 200 ms. A tap calls `onToggle` with
// the opposite of the value; the owner passes the new value back in. It is a Tab stop, and the space bar
// toggles it as a tap does.
class MySwitch : public QWidget {
    Q_OBJECT
public:
    MySwitch(bool value, std::function<void(bool)> onToggle, QWidget* parent = nullptr);
    ~MySwitch() override;

    void setValue(bool value);
    [[nodiscard]] bool value() const { return value_; }
    // The knob's place: 0 at the left end, 1 at the right.
    [[nodiscard]] double knobPosition() const { return knob_; }
    // Taps as the user would: calls the callback with the opposite of the value.
    void toggle();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool value_;
    // The space bar went down on this switch and is not up yet.
    bool spaceDown_ = false;
    std::function<void(bool)> onToggle_;
    double knob_;
    std::unique_ptr<FrameAnimationController> animation_;
    double from_ = 0;
};

// A list row with a title and a switch at its end; a tap anywhere on the row toggles as the switch does.
class MySwitchListTile : public QWidget {
    Q_OBJECT
public:
    MySwitchListTile(QWidget* title, bool value, std::function<void(bool)> onChanged,
                     QWidget* parent = nullptr);

    [[nodiscard]] MySwitch* switchControl() const { return switch_; }
    void setValue(bool value) { switch_->setValue(value); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MySwitch* switch_ = nullptr;
};
