/*
 * Moves a 0-to-1 value on a periodic scheduler timer: forward starts it, each tick recomputes the
 * value from the clock, and completion, stop or reset cancel it; changes go out through onValue
 * and onStatus.
 */
#include "view/common/motion/frame_animation_controller.h"

#include <algorithm>

void FrameAnimationController::forward() {
    stop();
    if (!duration_ || duration_->count() <= 0) return;
    startValue_ = value_;
    startTime_ = scheduler_.now();
    setStatus(AnimationStatus::forward);
    timer_ = scheduler_.periodic(interval_, [this] { tick(); });
}

void FrameAnimationController::tick() {
    const double elapsed = static_cast<double>((scheduler_.now() - startTime_).count());
    // Counted on from the value held at forward: from 0.5 over 1000 ms, 250 ms later gives 0.75.
    const double next = std::min(1.0, startValue_ + elapsed / static_cast<double>(duration_->count()));
    // Stopped first, so the final onValue already sees isAnimating() false.
    if (next >= 1.0) stop();
    setValue(next);
    if (next >= 1.0) setStatus(AnimationStatus::completed);
}

void FrameAnimationController::reset() {
    stop();
    setValue(0.0);
    setStatus(AnimationStatus::dismissed);
}

void FrameAnimationController::setValue(double value) {
    value = std::clamp(value, 0.0, 1.0);
    if (value == value_) return;
    value_ = value;
    if (onValue) onValue(value_);
}

void FrameAnimationController::setStatus(AnimationStatus status) {
    if (status == status_) return;
    status_ = status;
    if (onStatus) onStatus(status_);
}
