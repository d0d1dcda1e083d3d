#pragma once

#include "platform/scheduler.h"

#include <functional>

// The one pending start of the mascot's next run: arming a new start replaces the pending one.
class PlimbTimerManager {
public:
    static constexpr std::chrono::seconds pauseBetweenRuns{3};

    explicit PlimbTimerManager(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~PlimbTimerManager() { cancel(); }
    PlimbTimerManager(const PlimbTimerManager&) = delete;
    PlimbTimerManager& operator=(const PlimbTimerManager&) = delete;

    // Runs `callback` on the next turn of the event loop.
    void scheduleInitialAnimation(std::function<void()> callback) {
        schedule(std::chrono::milliseconds(0), std::move(callback));
    }
    // Runs `callback` after the pause between two runs.
    void scheduleNextAnimation(std::function<void()> callback) {
        schedule(pauseBetweenRuns, std::move(callback));
    }
    void cancel() { cancelTimer(scheduler_, timer_); }

    [[nodiscard]] bool isPending() const { return timer_ != kNoTimer; }

private:
    void schedule(std::chrono::milliseconds delay, std::function<void()> callback) {
        cancel();
        timer_ = scheduler_.singleShot(delay, [this, callback = std::move(callback)] {
            timer_ = kNoTimer;
            callback();
        });
    }

    Scheduler& scheduler_;
    TimerId timer_ = kNoTimer;
};
