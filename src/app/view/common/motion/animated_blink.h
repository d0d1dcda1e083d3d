#pragma once

#include "view/common/motion/looping_animation.h"

#include <QWidget>

// Puts a pulsing background behind a widget while blinking: from transparent to the primary colour at
// alpha 51 over 500 ms and back, repeating. Not blinking, the background is transparent.
class AnimatedBlink : public QWidget {
    Q_OBJECT
public:
    AnimatedBlink(QWidget* child, bool blinking, QWidget* parent = nullptr);

    void setBlinking(bool blinking);
    [[nodiscard]] bool isBlinking() const { return blinking_; }
    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] const LoopingAnimation& animation() const { return animation_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool blinking_;
    LoopingAnimation animation_{std::chrono::milliseconds(500), true};
};
