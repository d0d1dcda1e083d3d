/*
 * Keeps timers in a map ordered by due time, then by id. Ids only grow, so timers with equal due
 * times fire in the order they were armed. advance takes the earliest due timer, sets the time to
 * its due time, re-arms it if periodic and then runs it. Virtual time finally rests at the target.
 */
#include "manual_scheduler.h"

#include <algorithm>

TimerId ManualScheduler::singleShot(std::chrono::milliseconds delay, std::function<void()> callback) {
    return arm(delay, false, std::move(callback));
}

TimerId ManualScheduler::periodic(std::chrono::milliseconds interval, std::function<void()> callback) {
    return arm(interval, true, std::move(callback));
}

TimerId ManualScheduler::arm(std::chrono::milliseconds delay, bool repeat, std::function<void()> callback) {
    const TimerId id = nextId_++;
    // A negative delay counts as zero: the timer is due at once.
    delay = std::max(delay, std::chrono::milliseconds(0));
    timers_.emplace(Key{now_ + delay, id}, Timer{id, delay, repeat, std::move(callback)});
    return id;
}

void ManualScheduler::cancel(TimerId id) {
    // The map is keyed by due time, so finding an id takes a scan; an unknown id does nothing.
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if (it->second.id == id) {
            timers_.erase(it);
            return;
        }
    }
}

bool ManualScheduler::isPending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const auto& entry) { return entry.second.id == id; });
}

void ManualScheduler::advance(std::chrono::milliseconds step) {
    const auto target = now_ + step;
    while (!timers_.empty() && timers_.begin()->first.first <= target) {
        auto node = timers_.extract(timers_.begin());
        now_ = node.key().first;
        Timer timer = std::move(node.mapped());
        if (timer.repeat) {
            // A periodic timer of interval 0 would never let time move; treat it as 1 ms.
            const auto interval = std::max(timer.interval, std::chrono::milliseconds(1));
            // The timer is re-armed under the same id before its callback, so cancel(id) inside
            // the callback removes the new entry. With a 100 ms interval armed at 0, advance(250)
            // fires at 100 and 200 and leaves it due at 300.
            timers_.emplace(Key{now_ + interval, timer.id}, Timer{timer.id, interval, true, timer.callback});
        }
        timer.callback();
    }
    now_ = target;
}
