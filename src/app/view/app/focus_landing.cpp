#include "view/app/focus_landing.h"

#include "view/common/input/keyboard_focus_ring.h"
#include "view/common/input/tab_stops.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

QPointer<FocusLanding>& current() {
    static QPointer<FocusLanding> landing;
    return landing;
}

// Whether `widget` lies in a dialog: its keyboard answers for the focus there.
bool liesInDialog(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (qobject_cast<const DialogBackdrop*>(w) != nullptr) return true;
    return false;
}

}  // namespace

FocusLanding::FocusLanding(QObject* parent) : QObject(parent) {
    current() = this;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        application->installEventFilter(this);
        connect(application, &QApplication::focusChanged, this,
                [this](QWidget* old, QWidget* now) { onFocusChanged(old, now); });
    }
}

FocusLanding::~FocusLanding() {
    forget();
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

RememberedControl FocusLanding::focusOf(const QWidget* window) {
    const FocusLanding* landing = current();
    if (landing != nullptr && landing->fall_ && landing->fall_->window == window) {
        const QWidget* now = QApplication::focusWidget();
        if (now == nullptr || now == landing->fall_->pick) return landing->fall_->lost;
    }
    return RememberedControl(window != nullptr ? window->focusWidget() : nullptr);
}

void FocusLanding::onFocusChanged(QWidget* old, QWidget* now) {
    // `old` may be in the middle of its destructor here: it is read, never pointed at anew. Leaving a
    // hidden control for where it lands is no fall of its own; a page given the focus, which Tab
    // never stops at, is no control the user had.
    if (old != nullptr && old == focusedWidget_ && !landingNow_ && (old->focusPolicy() & Qt::TabFocus) != 0 &&
        (now == nullptr || !old->isVisible())) {
        if (fall_ && old == fall_->pick) {
            // What the toolkit chose went too: the first control that fell still decides.
            fall_->pick = now;
        } else if (!liesInDialog(old) && focusedWindow_ && focusedWindow_->isVisible() &&
                   // Focus that goes with the activation to another window is not lost.
                   (now != nullptr || QApplication::activeWindow() == focusedWindow_)) {
            fall_ = Fall{.lost = focused_,
                         .itself = focusedWidget_,
                         .window = focusedWindow_,
                         .pick = now,
                         .wentOutOfView = !old->isVisible(),
                         .ringed = KeyboardFocusRing::rings(*old)};
            if (Scheduler* scheduler = uiScheduler()) {
                cancelTimer(*scheduler, landing_);
                // After the rebuild that took the control away has made what replaces it.
                landing_ = scheduler->singleShot(std::chrono::milliseconds(0), [this] {
                    landing_ = kNoTimer;
                    land();
                });
            }
        }
    }
    if (now != nullptr) {
        focused_ = RememberedControl(now);
        focusedWidget_ = now;
        focusedWindow_ = now->window();
    } else if (old == focusedWidget_) {
        focusedWidget_ = nullptr;
    }
}

void FocusLanding::land() {
    if (!fall_) return;
    const Fall fall = *fall_;
    fall_.reset();
    QWidget* window = fall.window;
    if (window == nullptr || !window->isVisible() || DialogKeyboard::ownerOf(window) != nullptr) return;
    const QWidget* now = QApplication::focusWidget();
    // Given on purpose since: it stays.
    if (now != nullptr && now != fall.pick && now->isVisible()) return;
    // Cleared by code from a control that is still in view: nothing was lost.
    if (now == nullptr && !fall.wentOutOfView && fall.itself && fall.itself->isVisible()) return;
    QWidget* target = fall.lost.landing(*window);
    if (target == nullptr) return;
    landingNow_ = true;
    if (target != now) focusStop(*target, true);
    if (fall.ringed) KeyboardFocusRing::offer(*target);
    landingNow_ = false;
}

void FocusLanding::forget() {
    fall_.reset();
    if (Scheduler* scheduler = uiScheduler()) cancelTimer(*scheduler, landing_);
}

bool FocusLanding::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            // The user took the mouse: where the focus goes is theirs.
            if (fall_) forget();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
