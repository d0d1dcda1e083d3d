#include "view/dialogs/dialog_keyboard.h"

#include "view/app/focus_landing.h"
#include "view/app/navigator.h"
#include "view/common/input/keyboard_focus_ring.h"
#include "view/common/input/stand_in.h"
#include "view/common/input/tab_stops.h"
#include "view/common/layout/quarter_turn_view.h"
#include "view/common/layout/widget_tree.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/my_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace {

// Whether `holder` holds `widget` on screen (itself included), also through a view that shows it turned.
bool liesIn(const QWidget* widget, const QWidget* holder) {
    if (holder == nullptr) return false;
    for (const QWidget* w = widget; w != nullptr; w = holderOf(w)) {
        if (w == holder) return true;
    }
    return false;
}

// The widget an event for `object` acts on: itself, or for a shortcut object the widget it belongs to.
QWidget* widgetOf(QObject* object) {
    for (QObject* o = object; o != nullptr; o = o->parent()) {
        if (o->isWidgetType()) return static_cast<QWidget*>(o);
    }
    return nullptr;
}

// Whether `control` can take the focus where it stands in `dialog` now.
bool takesFocusIn(const QWidget* control, const QWidget* dialog) {
    return control != nullptr && liesIn(control, dialog) && control->isEnabled() &&
           control->isVisibleTo(dialog) && (control->focusPolicy() & Qt::TabFocus) != 0;
}

// Gives `control` the focus as Tab would, scrolled into view, with the ring when `ringed`.
void land(QWidget& control, bool ringed) {
    focusStop(control, true);
    if (ringed) KeyboardFocusRing::offer(control);
}

// Gives `control`, made in the place of the focused key, the focus there: the page stays where it is.
void landInPlace(QWidget& control, bool ringed) {
    if (ringed) {
        KeyboardFocusRing::offer(control);
    } else {
        control.setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace

DialogKeyboard::DialogKeyboard(DialogBackdrop& backdrop) : QObject(&backdrop), backdrop_(backdrop) {
    if (QWidget* window = backdrop.parentWidget()) before_ = FocusLanding::focusOf(window);
    // Opened by the answer of a dialog that is closing (a wait after a question): the focus goes back
    // where that dialog would have given it, not to its keys, which go with it.
    for (QWidget* w = before_.control(); w != nullptr; w = w->parentWidget()) {
        auto* answered = qobject_cast<DialogBackdrop*>(w);
        if (answered == nullptr || answered->dialog() == nullptr || !answered->dialog()->isFinished())
            continue;
        if (auto* keyboard = answered->findChild<DialogKeyboard*>(QString(), Qt::FindDirectChildrenOnly))
            before_ = keyboard->before_;
        break;
    }
    // Shortcuts and key presses reach their widgets through the application; focus may be given by
    // any code at any time.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        application->installEventFilter(this);
        connect(application, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { onFocusChanged(now); });
    }
}

DialogKeyboard::~DialogKeyboard() {
    if (Scheduler* scheduler = uiScheduler()) cancelTimer(*scheduler, reenter_);
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

DialogBackdrop* DialogKeyboard::ownerOf(const QWidget* window) {
    if (window == nullptr) return nullptr;
    // Children are kept in stacking order: the last one shown is on top.
    const QObjectList& children = window->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* backdrop = qobject_cast<DialogBackdrop*>(*it);
        if (backdrop != nullptr && !backdrop->isHidden() && backdrop->dialog() != nullptr &&
            !backdrop->dialog()->isFinished())
            return backdrop;
    }
    return nullptr;
}

void DialogKeyboard::standsIn(QWidget& removed, QWidget& replacement) {
    markStandIn(removed, replacement);
}

bool DialogKeyboard::ownsKeyboard() const {
    return ownerOf(backdrop_.parentWidget()) == &backdrop_;
}

QWidget* DialogKeyboard::dialog() const {
    return backdrop_.dialog();
}

bool DialogKeyboard::liesBehind(const QWidget* widget) const {
    return liesIn(widget, backdrop_.parentWidget()) && !liesIn(widget, dialog()) && !liesIn(dialog(), widget);
}

void DialogKeyboard::enter(bool ringed) {
    MyDialog* dialog = backdrop_.dialog();
    if (dialog == nullptr) return;
    QWidget* last = standingIn(lastInside_, dialog);
    if (last != nullptr && liesIn(last, dialog) && last->isEnabled() && last->isVisibleTo(dialog)) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Where it was went away or turned off meanwhile: the nearest control that remains.
    if (QWidget* near = landingFor(last)) {
        land(*near, ringed);
        return;
    }
    // Nothing of it had the focus yet: the key it opens with, ringed, so that Return answers at once
    // however the dialog was opened.
    QWidget* key = dialog->openingKey();
    if (key == nullptr) {
        dialog->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A key shown turned takes the keyboard through the view that shows it.
    for (QWidget* w = holderOf(key); w != nullptr && w != dialog; w = holderOf(w)) {
        if (qobject_cast<QuarterTurnView*>(w) != nullptr) w->setFocus(Qt::OtherFocusReason);
    }
    if (ringed) {
        KeyboardFocusRing::offer(*key);
    } else {
        key->setFocus(Qt::OtherFocusReason);
    }
}

bool DialogKeyboard::moveFocus(bool next) {
    if (!ownsKeyboard()) return false;
    QWidget* dialog = this->dialog();
    QWidget* start = backdrop_.window()->focusWidget();
    if (start == nullptr || !dialog->isAncestorOf(start)) start = dialog;
    // The toolkit passes the focus on from a key that hides or turns off (a rebuild makes the key anew or
    // takes it away, its own action turns it off, the dialog changes its form with the window's layout).
    // It goes to the control made in its place, else to the nearest control that remains, ringed as the
    // key was; never to a key that answers the dialog, where a second Return would close it.
    if (start != dialog && (!start->isVisibleTo(dialog) || !start->isEnabled())) {
        const bool ringed = KeyboardFocusRing::rings(*start);
        QWidget* standIn = standingIn(start, dialog);
        // A replacement already shown takes it at once, before the old key is deleted.
        if (standIn != start && takesFocusIn(standIn, dialog)) {
            if (start->isVisibleTo(dialog)) {
                // A key turned off hands over to a control elsewhere, which is brought into view.
                flushPendingLayouts();
                land(*standIn, ringed);
                return true;
            }
            // Not laid out yet: it stands where the old key stood until its layout's next turn.
            if (standIn->parentWidget() == start->parentWidget()) standIn->setGeometry(start->geometry());
            landInPlace(*standIn, ringed);
            return true;
        }
        if (start->isVisibleTo(dialog)) {
            if (QWidget* near = landingFor(start)) land(*near, ringed);
            return true;
        }
        // A key that hid: the rest of the dialog may still be changing. Once it has, the key's replacement
        // or its place tells where the focus goes; the place is the key's holder once the key is deleted.
        hidden_ = start;
        hiddenHolder_ = start->parentWidget();
        Scheduler* scheduler = uiScheduler();
        if (scheduler == nullptr) {
            landFromHidden(ringed);
            return true;
        }
        cancelTimer(*scheduler, reenter_);
        reenter_ = scheduler->singleShot(std::chrono::milliseconds(0), [this, ringed] {
            reenter_ = kNoTimer;
            const QWidget* now = backdrop_.window()->focusWidget();
            if (ownsKeyboard() &&
                (now == nullptr || !liesIn(now, this->dialog()) || !now->isVisibleTo(this->dialog())))
                landFromHidden(ringed);
        });
        return true;
    }
    // The dialog's own stops in reading order, however its rows were made; without another stop the
    // focus stays where it is, inside the dialog.
    moveFocusFrom(*dialog, start, next);
    return true;
}

QWidget* DialogKeyboard::landingFor(QWidget* place) const {
    MyDialog* dialog = backdrop_.dialog();
    if (dialog == nullptr || place == nullptr || !liesIn(place, dialog)) return nullptr;
    QWidget* standIn = standingIn(place, dialog);
    if (takesFocusIn(standIn, dialog)) return standIn;
    const auto answers = [dialog](const QWidget* key) {
        return liesIn(key, dialog->leftCell()) || liesIn(key, dialog->rightCell());
    };
    for (QWidget* stop : stopsNearest(*dialog, standIn != nullptr ? *standIn : *place))
        if (!answers(stop)) return stop;
    return nullptr;
}

void DialogKeyboard::landFromHidden(bool ringed) {
    QWidget* place = hidden_ ? hidden_.data() : hiddenHolder_.data();
    hidden_ = nullptr;
    hiddenHolder_ = nullptr;
    // What hid gave up its room: the page scrolls to where the control stands once that is laid out.
    flushPendingLayouts();
    if (QWidget* near = landingFor(place)) {
        land(*near, ringed);
        return;
    }
    enter(ringed);
}

void DialogKeyboard::handBack() {
    QWidget* window = backdrop_.parentWidget();
    if (window == nullptr) return;
    DialogBackdrop* owner = ownerOf(window);
    QWidget* before = standingIn(before_.control(), window);
    if (before != nullptr && before->isEnabled() && before->isVisibleTo(window) &&
        (owner == nullptr || liesIn(before, owner->dialog()))) {
        if (before == before_.control()) {
            before->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The control made in the opener's place may lie elsewhere: it is brought into view.
        flushPendingLayouts();
        focusStop(*before, true);
        return;
    }
    if (owner != nullptr) {
        if (auto* keyboard = owner->findChild<DialogKeyboard*>(QString(), Qt::FindDirectChildrenOnly))
            keyboard->enter();
        return;
    }
    if (Navigator* navigator = backdrop_.navigator()) {
        QWidget* page = navigator->currentPage();
        if (page == nullptr) return;
        // What had the focus went meanwhile (a rebuild, the set went away): the first control of what held
        // it that remains, or of the page. Where nothing had it, nothing gets it.
        if (QWidget* landing = before_.named() ? before_.landing(*page) : nullptr) {
            landing->setFocus(Qt::OtherFocusReason);
        } else {
            page->setFocus(Qt::OtherFocusReason);
        }
    }
}

void DialogKeyboard::onFocusChanged(QWidget* now) {
    if (now == nullptr || !ownsKeyboard()) return;
    if (liesIn(now, dialog())) {
        lastInside_ = now;
        return;
    }
    if (liesIn(now, backdrop_.parentWidget())) enter();
}

bool DialogKeyboard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // Back on top after a page pushed from the dialog went.
            if (watched == &backdrop_ && ownsKeyboard()) enter();
            break;
        case QEvent::Shortcut:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // What lies behind the veil takes no key; a key press for it puts the focus back where it
            // belongs.
            if (ownsKeyboard() && liesBehind(widgetOf(watched))) {
                if (event->type() == QEvent::KeyPress) enter();
                return true;
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
