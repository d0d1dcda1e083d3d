#pragma once

#include "platform/scheduler.h"

#include <QObject>

#include <chrono>
#include <functional>

class QWidget;

// Runs `tick` every `interval` while `widget` is shown, for a picture that moves by itself (a blinking
// lamp). Hidden, covered by a page pushed over it or minimised, the widget rests and nothing wakes.
class ShownPeriodicTimer : public QObject {
    Q_OBJECT
public:
    // Belongs to `widget`.
    ShownPeriodicTimer(QWidget* widget, std::chrono::milliseconds interval, std::function<void()> tick);
    ~ShownPeriodicTimer() override;

    [[nodiscard]] bool isRunning() const { return timer_ != kNoTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void stop();

    QWidget* widget_;
    std::chrono::milliseconds interval_;
    std::function<void()> tick_;
    Scheduler* scheduler_ = nullptr;
    TimerId timer_ = kNoTimer;
};
