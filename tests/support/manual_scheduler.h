#pragma once

#include "platform/scheduler.h"

#include <map>
#include <utility>

// Virtual time for tests: timers fire only inside advance(), in the order of their due time (and of
// their arming for equal times), so a test walks through a 7,200-second time-out in microseconds.
class ManualScheduler final : public Scheduler {
public:
    TimerId singleShot(std::chrono::milliseconds delay, std::function<void()> callback) override;
    TimerId periodic(std::chrono::milliseconds interval, std::function<void()> callback) override;
    void cancel(TimerId id) override;
    [[nodiscard]] std::chrono::milliseconds now() const override { return now_; }

    // Moves virtual time forward by `step`, firing every timer that falls due on the way, including
    // timers armed by the callbacks themselves.
    void advance(std::chrono::milliseconds step);
    // Fires whatever is due now (zero-delay timers) without moving time.
    void runDue() { advance(std::chrono::milliseconds(0)); }
    [[nodiscard]] std::size_t pendingCount() const { return timers_.size(); }
    [[nodiscard]] bool isPending(TimerId id) const;

private:
    struct Timer {
        TimerId id;
        std::chrono::milliseconds interval;
        bool repeat;
        std::function<void()> callback;
    };
    using Key = std::pair<std::chrono::milliseconds, TimerId>;  // due time, then arming order

    TimerId arm(std::chrono::milliseconds delay, bool repeat, std::function<void()> callback);

    std::chrono::milliseconds now_{0};
    TimerId nextId_ = 1;
    std::map<Key, Timer> timers_;
};
