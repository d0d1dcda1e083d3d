#include "view/app/focus_landing.h"

#include "view/common/input/keyboard_focus_ring.h"
#include "view/common/input/tab_stops.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace {

QPointer<FocusLanding>& current() {
    static QPointer<FocusLanding> landing;
    return landing;
}

// Whether `widget` waits to be shown: it, or a holder, was laid into a shown holder and shows once the
// events posted with it have run.
bool waitsToShow(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide)) return true;
    return false;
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
    // Focus given to a control on purpose as the old one hid (a page that opens with a key of its own) is
    // not the toolkit passing it on "by Tab" to whatever was made next.
    const bool passedOn = now == nullptr || (now == focusIn_ && (focusInReason_ == Qt::TabFocusReason ||
                                                                 focusInReason_ == Qt::BacktabFocusReason));
    if (old != nullptr && old == focusedWidget_ && !landingNow_ && (old->focusPolicy() & Qt::TabFocus) != 0 &&
        (now == nullptr || (!old->isVisible() && passedOn))) {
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
            // Once the rebuild that took the control away has returned and what it posted has run: the
            // pages it made are shown, and one that opens with a key of its own has given it the focus.
            queueLanding();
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

void FocusLanding::queueLanding() {
    if (landingQueued_) return;
    landingQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            landingQueued_ = false;
            land();
        },
        Qt::QueuedConnection);
}

void FocusLanding::land() {
    if (!fall_) return;
    // What was made in the control's place was laid out after it went: it shows a turn later.
    if (!fall_->waited && waitsToShow(standingIn(fall_->lost.control(), fall_->window))) {
        fall_->waited = true;
        queueLanding();
        return;
    }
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
        case QEvent::FocusIn:
            // Told before the change of focus is: how the control about to have it got it.
            if (watched->isWidgetType()) {
                focusIn_ = static_cast<QWidget*>(watched);
                focusInReason_ = static_cast<QFocusEvent*>(event)->reason();
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
