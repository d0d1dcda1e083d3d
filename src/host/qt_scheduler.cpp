/*
 * Runs single-shot and periodic timers on QTimers owned by one QObject, each known to callers by a
 * TimerId that maps to its timer in timers_. A single-shot timer leaves the map before its
 * callback runs, while cancel stops a timer and removes it from the map; now() reads a clock
 * started at construction.
 */
#include "host/qt_scheduler.h"

#include "core/logger.h"

#include <QTimer>

#include <exception>

QtScheduler::QtScheduler() { clock_.start(); }

QtScheduler::~QtScheduler() = default;  // owner_ deletes the timers

TimerId QtScheduler::singleShot(std::chrono::milliseconds delay, std::function<void()> callback) {
    return start(delay, false, std::move(callback));
}

TimerId QtScheduler::periodic(std::chrono::milliseconds interval, std::function<void()> callback) {
    return start(interval, true, std::move(callback));
}

TimerId QtScheduler::start(std::chrono::milliseconds delay, bool repeat, std::function<void()> callback) {
    // Ids start at 1 and only count up, so an id is never handed out twice in one run.
    const TimerId id = nextId_++;
    // Parented to owner_, so destroying the scheduler also destroys every timer still pending.
    auto* timer = new QTimer(&owner_);
    timer->setSingleShot(!repeat);
    timer->setTimerType(Qt::PreciseTimer);
    timers_.emplace(id, timer);
    QObject::connect(timer, &QTimer::timeout, &owner_, [this, id, repeat, callback = std::move(callback)]() {
        // The id is dropped before the callback runs, so a cancel from inside the callback is a
        // no-op, and the timer goes through deleteLater, because it is still emitting this very
        // signal.
        if (!repeat) cancel(id);
        // Nothing may throw out of a timer into the event loop.
        try {
            callback();
        } catch (const std::exception& e) {
            logger().error(QStringLiteral("Timer callback failed: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            logger().error(QStringLiteral("Timer callback failed"));
        }
    });
    timer->start(delay);
    return id;
}

void QtScheduler::cancel(TimerId id) {
    auto found = timers_.find(id);
    if (found == timers_.end()) return;
    found->second->stop();
    found->second->deleteLater();
    timers_.erase(found);
}

// Milliseconds since the scheduler was constructed.
std::chrono::milliseconds QtScheduler::now() const { return std::chrono::milliseconds(clock_.elapsed()); }
