#pragma once

#include "view/common/motion/frame_animation_controller.h"
#include "view/common/text/my_text_styles.h"

#include <QWidget>

#include <memory>

// A whole number whose digits roll to each new value, over 300 ms at an even pace. Each digit place
// rolls on its own from its old digit to its new one (9 to 10 turns the units over to 0 while the
// tens come up to 1). A change while a roll runs starts from where the digits are and ends on the
// latest number.
class RollingCounter : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kRollDuration{300};

    explicit RollingCounter(int value, TextStyle style, QWidget* parent = nullptr);
    ~RollingCounter() override;

    void setValue(int value);
    [[nodiscard]] int value() const { return to_; }
    // Where the units place is now, between the number rolled from and `value()`.
    [[nodiscard]] double shownValue() const { return placeValue(0); }
    [[nodiscard]] bool isRolling() const;
    void setStyle(const TextStyle& style);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The rolling position of a digit place: the number of whole 10^place in the value, between the
    // old and the new count.
    [[nodiscard]] double placeValue(int place) const;
    [[nodiscard]] int places() const;
    // How far the present roll has come, 0 to 1, by the clock rather than by the last frame.
    [[nodiscard]] double progress() const;

    TextStyle style_;
    double from_;
    int to_;
    Scheduler* clock_ = nullptr;
    std::chrono::milliseconds rollStart_{0};
    bool rolled_ = true;
    // Repaints frame by frame while a roll runs.
    std::unique_ptr<FrameAnimationController> roll_;
};
