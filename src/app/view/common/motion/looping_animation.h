#pragma once

#include "platform/scheduler.h"

#include <chrono>
#include <functional>

// A value that runs from 0 to 1 over a period and starts again (or comes back to 0 first when it
// reverses), frame by frame on the screens' clock, until it is stopped.
class LoopingAnimation {
public:
    LoopingAnimation(std::chrono::milliseconds period, bool reverse) : period_(period), reverse_(reverse) {}
    ~LoopingAnimation() { stop(); }
    LoopingAnimation(const LoopingAnimation&) = delete;
    LoopingAnimation& operator=(const LoopingAnimation&) = delete;

    void start();
    // Stops and returns to 0.
    void stop();
    [[nodiscard]] bool isRunning() const { return timer_ != kNoTimer; }
    [[nodiscard]] double value() const { return value_; }

    std::function<void(double)> onValue;

private:
    void tick();

    std::chrono::milliseconds period_;
    bool reverse_;
    Scheduler* scheduler_ = nullptr;
    std::chrono::milliseconds startTime_{0};
    TimerId timer_ = kNoTimer;
    double value_ = 0;
};
