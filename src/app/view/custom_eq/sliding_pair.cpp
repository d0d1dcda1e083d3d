/*
 * Moves the two children sideways across the pair's width. place() puts the leaving one at
 * direction·w·t and the arriving one at −direction·w·(1−t), where t is the animation value eased
 * with OutCubic. When no UI scheduler exists, no animation is made and both children are placed at
 * their final spots.
 */
#include "view/custom_eq/sliding_pair.h"

#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"

#include <QEasingCurve>

SlidingPair::SlidingPair(QWidget* leaving, QWidget* arriving, bool oldOutToLeft, double elapsed,
                         QWidget* parent)
    : QWidget(parent), leaving_(leaving), arriving_(arriving), oldOutToLeft_(oldOutToLeft) {
    leaving_->setParent(this);
    arriving_->setParent(this);
    if (Scheduler* scheduler = uiScheduler()) {
        animation_ = std::make_unique<FrameAnimationController>(*scheduler);
        animation_->setDuration(kDuration);
        animation_->onValue = [this](double) { place(); };
        // Starting the value at `elapsed` lets a rebuilt pair resume mid-slide; for example, 0.5
        // starts it halfway.
        animation_->setValue(elapsed);
        animation_->forward();
    }
    place();
}

SlidingPair::~SlidingPair() = default;

QSize SlidingPair::sizeHint() const {
    return arriving_->sizeHint();
}

void SlidingPair::resizeEvent(QResizeEvent*) {
    place();
}

void SlidingPair::place() {
    // With t = 1, the leaving child sits a full width off to its side and the arriving child sits
    // at 0.
    const double t =
        QEasingCurve(QEasingCurve::OutCubic).valueForProgress(animation_ ? animation_->value() : 1.0);
    const int w = width();
    const int direction = oldOutToLeft_ ? -1 : 1;
    leaving_->setGeometry(static_cast<int>(direction * w * t), 0, w, height());
    arriving_->setGeometry(static_cast<int>(-direction * w * (1 - t)), 0, w, height());
}
