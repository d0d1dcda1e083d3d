/*
 * Declares the scheduler on Qt timers: start() backs both kinds of timer, timers_ maps each
 * pending id to its QTimer, and clock_ measures now().
 */
#pragma once

#include "platform/scheduler.h"

#include <QElapsedTimer>
#include <QObject>

#include <unordered_map>

class QTimer;

// The production scheduler: one QTimer per pending timer, all on the UI thread.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    TimerId singleShot(std::chrono::milliseconds delay, std::function<void()> callback) override;
    TimerId periodic(std::chrono::milliseconds interval, std::function<void()> callback) override;
    void cancel(TimerId id) override;
    [[nodiscard]] std::chrono::milliseconds now() const override;

private:
    TimerId start(std::chrono::milliseconds delay, bool repeat, std::function<void()> callback);

    QObject owner_;
    QElapsedTimer clock_;
    // Starts at 1 and increases by one per timer.
    TimerId nextId_ = 1;
    // Only pending timers; a single-shot timer leaves as it fires.
    std::unordered_map<TimerId, QTimer*> timers_;
};
