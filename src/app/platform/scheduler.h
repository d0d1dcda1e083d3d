#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// Every wait of the application is a timer of this scheduler: production runs it on Qt timers,
// tests on virtual time, so a 30-second latch is checked in microseconds and nothing ever sleeps.
using TimerId = std::uint64_t;
inline constexpr TimerId kNoTimer = 0;

class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Runs `callback` once after `delay` on the UI thread. A zero delay runs it on the next turn of the
    // event loop, never inside the caller.
    virtual TimerId singleShot(std::chrono::milliseconds delay, std::function<void()> callback) = 0;
    // Runs `callback` every `interval` until cancelled.
    virtual TimerId periodic(std::chrono::milliseconds interval, std::function<void()> callback) = 0;
    // Cancelling an unknown, fired or already cancelled timer does nothing.
    virtual void cancel(TimerId id) = 0;
    // Monotonic time since an arbitrary origin.
    [[nodiscard]] virtual std::chrono::milliseconds now() const = 0;
};

// Cancels `id` when set and clears it: keeps "at most one pending timer per purpose" to one line.
inline void cancelTimer(Scheduler& scheduler, TimerId& id) {
    if (id != kNoTimer) {
        scheduler.cancel(id);
        id = kNoTimer;
    }
}
