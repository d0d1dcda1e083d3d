#include "view/home/home_page_view.h"

#include "view/common/input/takes_drags_along.h"
#include "view/common/motion/ui_scheduler.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// How far a drag has to carry a page before the release moves on to the next one.
constexpr double kSwipeThreshold = 0.2;
// Movement in pixels that a press may make before it counts as a drag.
constexpr int kDragSlop = 8;

}  // namespace

HomePageView::HomePageView(QWidget* parent) : QWidget(parent) {
    if (Scheduler* scheduler = uiScheduler()) {
        animation_ = std::make_unique<FrameAnimationController>(*scheduler);
        animation_->setDuration(kMoveDuration);
        animation_->onValue = [this](double t) {
            const double eased = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(t);
            setPosition(animationFrom_ + (animationTo_ - animationFrom_) * eased);
        };
        animation_->onStatus = [this](AnimationStatus status) {
            if (status != AnimationStatus::completed) return;
            setPosition(animationTo_);
            if (auto done = std::exchange(animationDone_, nullptr)) done();
        };
    }
}

HomePageView::~HomePageView() {
    animationDone_ = nullptr;
    if (animation_) animation_->stop();
}

void HomePageView::setPages(std::vector<PageFactory> pages) {
    for (auto& [index, page] : built_) delete page.data();
    built_.clear();
    factories_ = std::move(pages);
    const double last = std::max(0, pageCount() - 1);
    position_ = std::clamp(std::round(position_), 0.0, last);
    layoutPages();
}

QWidget* HomePageView::pageAt(int index) const {
    const auto it = built_.find(index);
    return it == built_.end() ? nullptr : it->second.data();
}

int HomePageView::builtPageCount() const {
    return static_cast<int>(
        std::count_if(built_.begin(), built_.end(), [](const auto& entry) { return entry.second; }));
}

void HomePageView::jumpToPage(int index) {
    if (animation_) animation_->stop();
    animationDone_ = nullptr;
    setPosition(std::clamp(index, 0, std::max(0, pageCount() - 1)));
}

void HomePageView::animateToPage(int index, std::function<void()> done) {
    const double target = std::clamp(index, 0, std::max(0, pageCount() - 1));
    if (!animation_ || target == position_) {
        jumpToPage(static_cast<int>(target));
        if (done) done();
        return;
    }
    // A move that takes over from another finishes from where the view stands now.
    animation_->stop();
    if (auto previous = std::exchange(animationDone_, nullptr)) previous();
    animationFrom_ = position_;
    animationTo_ = target;
    animationDone_ = std::move(done);
    animation_->reset();
    animation_->forward();
}

bool HomePageView::isMoving() const {
    return animation_ && animation_->isAnimating();
}

void HomePageView::setSwipeEnabled(bool enabled) {
    swipeEnabled_ = enabled;
    if (!enabled && (pressed_ || dragging_)) {
        pressed_ = dragging_ = false;
        held_.drop();
        jumpToPage(static_cast<int>(std::round(position_)));
    }
}

void HomePageView::setPosition(double position) {
    position_ = position;
    layoutPages();
}

void HomePageView::layoutPages() {
    const int w = width();
    for (int i = 0; i < pageCount(); ++i) {
        const bool onScreen = std::abs(i - position_) < 1.0;
        QPointer<QWidget>& page = built_[i];
        if (!onScreen) {
            if (page) delete page.data();
            built_.erase(i);
            continue;
        }
        if (!page) {
            page = factories_[static_cast<size_t>(i)](this);
            if (!page) continue;
            watchTree(page);
        }
        page->setGeometry(static_cast<int>(std::round((i - position_) * w)), 0, w, height());
        page->show();
    }
}

void HomePageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutPages();
}

// A press where no page widget takes it reaches the view itself.
void HomePageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || isSamePress(*event)) return;
    held_.drop();
    strip_ = nullptr;
    dragStart(*event);
}

void HomePageView::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_) dragMove(event->globalPosition().toPoint());
}

void HomePageView::mouseReleaseEvent(QMouseEvent*) {
    if (pressed_) dragEnd();
}

// The pages' own widgets see the presses first; the view watches them to take over sideways drags.
void HomePageView::watchTree(QObject* object) {
    object->installEventFilter(this);
    for (QObject* child : object->children())
        if (child->isWidgetType()) watchTree(child);
}

// Whether a press on `widget` begins a sideways drag of a control between it and the view: the drag is
// the control's, not a swipe.
bool HomePageView::pressTakenBySideways(const QWidget* widget) const {
    for (; widget != nullptr && widget != this; widget = widget->parentWidget())
        if (takesDragsAlong(*widget, Qt::Horizontal)) return true;
    return false;
}

// Whether a press on `widget` lands on a control that edits a value by upward and downward drags. A
// scroll bar only moves the view, so it is not held back.
bool HomePageView::pressOnUpright(const QWidget* widget) const {
    for (; widget != nullptr && widget != this; widget = widget->parentWidget())
        if (qobject_cast<const QScrollBar*>(widget) == nullptr && takesDragsAlong(*widget, Qt::Vertical))
            return true;
    return false;
}

QAbstractScrollArea* HomePageView::stripAround(QWidget* widget) const {
    for (; widget != nullptr && widget != this; widget = widget->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        if (area == nullptr) continue;
        const QScrollBar* bar = area->horizontalScrollBar();
        if (bar->isEnabled() && bar->maximum() > bar->minimum()) return area;
    }
    return nullptr;
}

// A press that a widget did not take is handed on to its parent, and seen here again: it is the press
// that started the present gesture, not a new one.
bool HomePageView::isSamePress(const QMouseEvent& press) const {
    return pressed_ && press.timestamp() == pressTime_ && press.globalPosition().toPoint() == pressPos_;
}

bool HomePageView::eventFilter(QObject* watched, QEvent* event) {
    // A widget made inside a page and then taken out of it (a dialog opened from a page moves to the
    // window's veil) is no longer the view's: a drag there moves nothing behind it.
    switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (!watched->isWidgetType() || !isAncestorOf(static_cast<QWidget*>(watched)))
                return QWidget::eventFilter(watched, event);
            break;
        default:
            return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::ChildAdded: {
            auto* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) watchTree(child);
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (held_.isReplaying() || mouse->button() != Qt::LeftButton || isSamePress(*mouse)) break;
            auto* widget = static_cast<QWidget*>(watched);
            held_.drop();
            if (pressTakenBySideways(widget)) {
                pressed_ = dragging_ = false;
                break;
            }
            strip_ = stripAround(widget);
            dragStart(*mouse);
            // An upright control takes no step until the gesture shows it is not a sideways one.
            if (pressed_ && pressOnUpright(widget)) {
                held_.hold(widget, *mouse);
                mouse->accept();
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            if (held_.isReplaying() || !pressed_) break;
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->globalPosition().toPoint();
            if (held_.isHolding() && !dragging_ && turnedUpright(at)) {
                // The control's drag after all: it gets what it was kept from, then this move.
                pressed_ = false;
                held_.replay();
                break;
            }
            dragMove(at);
            // Once the view drags, the page under the finger no longer sees the move.
            if (dragging_) {
                held_.drop();
                return true;
            }
            if (held_.isHolding()) {
                held_.add(*mouse);
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            if (held_.isReplaying() || !pressed_) break;
            const bool wasDragging = dragging_;
            dragEnd();
            if (wasDragging) return true;
            // A press that never went sideways was a tap or a short drag of the control's own.
            held_.replay();
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void HomePageView::dragStart(const QMouseEvent& press) {
    onStrip_ = strip_ != nullptr;
    // A strip scrolls whether or not the pages may be swiped.
    if (!onStrip_ && (!swipeEnabled_ || isMoving())) return;
    pressed_ = true;
    dragging_ = false;
    pressPos_ = press.globalPosition().toPoint();
    pressTime_ = press.timestamp();
    pressPosition_ = position_;
    stripFrom_ = onStrip_ ? strip_->horizontalScrollBar()->value() : 0;
}

bool HomePageView::turnedUpright(QPoint globalPos) const {
    const QPoint delta = globalPos - pressPos_;
    return std::abs(delta.y()) > kDragSlop && std::abs(delta.y()) >= std::abs(delta.x());
}

void HomePageView::dragMove(QPoint globalPos) {
    const QPoint delta = globalPos - pressPos_;
    if (!dragging_) {
        if (std::abs(delta.x()) <= kDragSlop || std::abs(delta.x()) <= std::abs(delta.y())) return;
        dragging_ = true;
    }
    if (onStrip_) {
        if (strip_) strip_->horizontalScrollBar()->setValue(stripFrom_ - delta.x());
        return;
    }
    if (width() <= 0) return;
    const double last = std::max(0, pageCount() - 1);
    setPosition(std::clamp(pressPosition_ - static_cast<double>(delta.x()) / width(), 0.0, last));
}

void HomePageView::dragEnd() {
    pressed_ = false;
    if (!dragging_) return;
    dragging_ = false;
    if (onStrip_) return;
    const double moved = position_ - pressPosition_;
    int target = static_cast<int>(std::round(pressPosition_));
    if (moved > kSwipeThreshold) target = static_cast<int>(std::ceil(position_));
    if (moved < -kSwipeThreshold) target = static_cast<int>(std::floor(position_));
    target = std::clamp(target, 0, std::max(0, pageCount() - 1));
    if (onPageSwiped) onPageSwiped(target);
}
