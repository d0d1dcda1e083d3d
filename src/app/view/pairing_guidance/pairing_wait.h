#pragma once

#include "platform/scheduler.h"

#include <QObject>
#include <QPointer>

#include <chrono>

class MyDialog;
class QWidget;

// Waits, with the turning neck speaker over the window, until the selected set counts more neck
// speakers than `savedCount`: success is taken from the 7th tick on, and the wait gives up after the
// 31st. It belongs to its page: going away with it cancels the ticks and closes its own indicator, and
// the result page replaces the page only while that page is on top.
class PairingWait : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTick{1000};
    static constexpr int kFirstCheck = 7;
    static constexpr int kLastTick = 30;

    explicit PairingWait(QWidget* page);
    ~PairingWait() override;

    void start(int savedCount);
    [[nodiscard]] bool isRunning() const { return timer_ != kNoTimer; }
    [[nodiscard]] int ticks() const { return ticks_; }

private:
    void tick();
    void finish(bool paired);

    QWidget* page_;
    Scheduler* scheduler_ = nullptr;
    TimerId timer_ = kNoTimer;
    int ticks_ = 0;
    int savedCount_ = 0;
    QPointer<MyDialog> indicator_;
};
