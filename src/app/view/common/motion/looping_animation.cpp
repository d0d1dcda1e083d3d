/*
 * Repeats a 0-to-1 value on a 16 ms UI scheduler timer, deriving each tick's value from the time
 * since start.
 */
#include "view/common/motion/looping_animation.h"

#include "view/common/motion/ui_scheduler.h"

#include <cmath>

namespace {

constexpr std::chrono::milliseconds kFrame{16};

}  // namespace

void LoopingAnimation::start() {
    if (isRunning()) return;
    scheduler_ = uiScheduler();
    // Without a UI scheduler or a positive period, nothing runs.
    if (scheduler_ == nullptr || period_.count() <= 0) return;
    startTime_ = scheduler_->now();
    timer_ = scheduler_->periodic(kFrame, [this] { tick(); });
}

void LoopingAnimation::stop() {
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, timer_);
    if (value_ != 0) {
        value_ = 0;
        if (onValue) onValue(value_);
    }
}

void LoopingAnimation::tick() {
    const double elapsed = static_cast<double>((scheduler_->now() - startTime_).count());
    const double period = static_cast<double>(period_.count());
    // With period 1000 ms and 1500 ms elapsed, cycles is 1.5: the plain loop gives 0.5, and when
    // reversing, phase 1.5 gives 0.5 on the way back.
    double cycles = elapsed / period;
    if (reverse_) {
        // Forth in one period, back in the next.
        const double phase = std::fmod(cycles, 2.0);
        value_ = phase <= 1.0 ? phase : 2.0 - phase;
    } else {
        value_ = cycles - std::floor(cycles);
    }
    if (onValue) onValue(value_);
}
