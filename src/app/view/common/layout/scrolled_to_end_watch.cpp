/*
 * Watches a scroll area's vertical bar for the bottom of its range and runs a callback once. Every
 * change of value or range calls check, and both construction and each Show of the page queue one
 * zero-delay timer on the UI scheduler, so a page that never scrolls is still checked. A pending
 * timer is cancelled when the watch is destroyed.
 */
#include "view/common/layout/scrolled_to_end_watch.h"

#include "core/bilingual_text.h"
#include "view/common/motion/ui_scheduler.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

QString scrollDownHint() {
    static const BilingualText hint{"There is more to come. Please scroll down.",
                                    "続きがあります。下までスクロールしてください。"};
    return hint.text();
}

ScrolledToEndWatch::ScrolledToEndWatch(QWidget* page, QScrollArea* area, std::function<void()> reached)
    : QObject(page), page_(page), area_(area), onReached_(std::move(reached)), scheduler_(uiScheduler()) {
    QScrollBar* bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { check(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { check(); });
    // A page whose range never changes is looked at after the frame that shows it, once it has its size.
    page->installEventFilter(this);
    checkAfterTheFrame();
}

bool ScrolledToEndWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Show) checkAfterTheFrame();
    return QObject::eventFilter(watched, event);
}

void ScrolledToEndWatch::checkAfterTheFrame() {
    // At most one timer waits at a time, and none is queued once the end was reached or when there
    // is no scheduler.
    if (reached_ || !scheduler_ || firstFrame_ != kNoTimer) return;
    firstFrame_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] {
        firstFrame_ = kNoTimer;
        check();
    });
}

ScrolledToEndWatch::~ScrolledToEndWatch() {
    if (scheduler_) cancelTimer(*scheduler_, firstFrame_);
}

void ScrolledToEndWatch::check() {
    if (reached_ || !area_) return;
    const QScrollBar* bar = area_->verticalScrollBar();
    // Content that fits has a maximum of 0, so the position 0 already counts as the end.
    if (!page_->isVisible() || bar->value() < bar->maximum()) return;
    reached_ = true;
    if (onReached_) onReached_();
}
