/*
 * Eases a hover value to 1 or 0 through a new frame animation for each change, or sets it at once
 * when there is no UI scheduler.
 */
#include "view/common/motion/hover_fade.h"

#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"

HoverFade::HoverFade(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

HoverFade::~HoverFade() = default;

void HoverFade::setHovered(bool hovered) {
    if (hovered == hovered_) return;
    hovered_ = hovered;
    const double target = hovered ? 1.0 : 0.0;
    Scheduler* scheduler = uiScheduler();
    if (scheduler == nullptr) {
        value_ = target;
        if (onChange_) onChange_();
        return;
    }
    // Starts where the last run left off, and the replaced controller's destructor halts that run;
    // leaving at 0.4 runs from 0.4 to 0 over a full 120 ms.
    const double from = value_;
    animation_ = std::make_unique<FrameAnimationController>(*scheduler);
    animation_->setDuration(kDuration);
    animation_->onValue = [this, from, target](double t) {
        value_ = from + (target - from) * t;
        if (onChange_) onChange_();
    };
    animation_->forward();
}
