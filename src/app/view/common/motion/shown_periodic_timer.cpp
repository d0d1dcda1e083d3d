/*
 * Owned by the widget and filtering its events, it starts a periodic scheduler timer on Show and
 * cancels it on Hide.
 */
#include "view/common/motion/shown_periodic_timer.h"

#include "view/common/motion/ui_scheduler.h"

#include <QEvent>
#include <QWidget>

ShownPeriodicTimer::ShownPeriodicTimer(QWidget* widget, std::chrono::milliseconds interval,
                                       std::function<void()> tick)
    : QObject(widget),
      widget_(widget),
      interval_(interval),
      tick_(std::move(tick)),
      scheduler_(uiScheduler()) {
    widget->installEventFilter(this);
    // A widget that is already visible has had its Show event, so the timer starts here.
    if (widget->isVisible()) start();
}

ShownPeriodicTimer::~ShownPeriodicTimer() {
    // Cancelled on destruction because the periodic callback captures this.
    stop();
}

bool ShownPeriodicTimer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_) {
        if (event->type() == QEvent::Show) start();
        if (event->type() == QEvent::Hide) stop();
    }
    return QObject::eventFilter(watched, event);
}

void ShownPeriodicTimer::start() {
    // A repeated Show never adds a second timer, and with no scheduler nothing ticks.
    if (scheduler_ == nullptr || timer_ != kNoTimer) return;
    timer_ = scheduler_->periodic(interval_, [this] { tick_(); });
}

void ShownPeriodicTimer::stop() {
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, timer_);
}
