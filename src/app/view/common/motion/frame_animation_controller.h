#pragma once

#include "platform/scheduler.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

enum class AnimationStatus { dismissed, forward, completed };

// A value running from 0 to 1 over a duration, advanced frame by frame on the scheduler, so an
// animation on screen runs on the same clock as every other timer and tests can step through it.
class FrameAnimationController {
public:
    static constexpr std::chrono::milliseconds frameInterval{16};

    explicit FrameAnimationController(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~FrameAnimationController() { stop(); }
    FrameAnimationController(const FrameAnimationController&) = delete;
    FrameAnimationController& operator=(const FrameAnimationController&) = delete;

    // None until the animation's length is known; without one the controller does not run.
    [[nodiscard]] const std::optional<std::chrono::milliseconds>& duration() const { return duration_; }
    void setDuration(std::optional<std::chrono::milliseconds> duration) { duration_ = duration; }
    // How often the value moves on: the screen's rate unless the animation has a slower one of its own.
    [[nodiscard]] std::chrono::milliseconds interval() const { return interval_; }
    void setInterval(std::chrono::milliseconds interval) { interval_ = std::max(interval, frameInterval); }

    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] AnimationStatus status() const { return status_; }
    [[nodiscard]] bool isAnimating() const { return timer_ != kNoTimer; }

    // Runs from the current value to 1 over the rest of the duration, then reports `completed`.
    void forward();
    // Stops where it is.
    void stop() { cancelTimer(scheduler_, timer_); }
    // Stops and returns to 0.
    void reset();
    // Jumps to `value` (clamped to 0-1) without running.
    void setValue(double value);

    std::function<void(double)> onValue;
    std::function<void(AnimationStatus)> onStatus;

private:
    void tick();
    void setStatus(AnimationStatus status);

    Scheduler& scheduler_;
    std::optional<std::chrono::milliseconds> duration_;
    double value_ = 0.0;
    AnimationStatus status_ = AnimationStatus::dismissed;
    double startValue_ = 0.0;
    std::chrono::milliseconds startTime_{0};
    std::chrono::milliseconds interval_ = frameInterval;
    TimerId timer_ = kNoTimer;
};
