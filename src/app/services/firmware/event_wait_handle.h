#pragma once

#include "platform/scheduler.h"

#include <functional>

// The end of one image's wait: signalled once by the device's status (or a sequence error), or
// ended once by the updater's time bound, whichever comes first. The waiter hears of it on a later
// turn of the event loop, never inside the frame handling that signalled it; a handle that is
// destroyed first tells nobody.
class EventWaitHandle {
public:
    explicit EventWaitHandle(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~EventWaitHandle() { cancelTimer(scheduler_, completion_); }
    EventWaitHandle(const EventWaitHandle&) = delete;
    EventWaitHandle& operator=(const EventWaitHandle&) = delete;

    // `done(true)` after set(), `done(false)` after timeOut().
    void waitOne(std::function<void(bool signalled)> done) { done_ = std::move(done); }
    void set() { end(true); }
    // Ends the wait unsignalled; logs "Timeout occurred".
    void timeOut();
    [[nodiscard]] bool ended() const { return ended_; }

private:
    void end(bool signalled);

    Scheduler& scheduler_;
    std::function<void(bool)> done_;
    bool ended_ = false;
    TimerId completion_ = kNoTimer;
};
