/*
 * Watches a guidance page's scroll area and runs a callback the first time the shown page stands
 * at the bottom. It also builds the pairing frame whose "Next" is held back until then. The watch
 * looks on every change of scroll position or range, and once after the first frame.
 * readToTheEndPairingPage ties the frame's button to such a watch.
 */
#include "view/pairing_guidance/scrolled_to_end_watch.h"

#include "core/bilingual_text.h"
#include "view/common/ui_scheduler.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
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
    // The first look comes after the first frame, once the page has its size.
    if (scheduler_)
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
    // A page with nothing to scroll has maximum 0 and value 0, so it counts as read at the first
    // look while it is visible. A hidden page never counts, whatever its position.
    if (!page_->isVisible() || bar->value() < bar->maximum()) return;
    reached_ = true;
    if (onReached_) onReached_();
}

ScrolledToEndWatch* readToTheEndPairingPage(QWidget* page, int step, QWidget* body, const QString& nextLabel,
                                            std::function<void()> next, GuidanceBaseScreen** frame) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.body = body;
    options.buttonLabel = nextLabel;
    options.disabledHint = scrollDownHint();
    GuidanceBaseScreen* made = pairingGuidanceFrame(step, options, page);
    layout->addWidget(made);
    *frame = made;
    // nextLabel is captured by value because the referenced string need not outlive this call. On
    // reaching the end, the frame gets the same body and label again, now with next as the
    // button's action.
    return new ScrolledToEndWatch(page, made->scrollArea(), [made, nextLabel, next = std::move(next)] {
        made->setContent(made->body(), nextLabel, next);
    });
}
