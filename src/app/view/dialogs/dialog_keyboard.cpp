#include "view/dialogs/dialog_keyboard.h"

#include "view/app/navigator.h"
#include "view/common/quarter_turn_view.h"
#include "view/common/tab_stops.h"
#include "view/dialogs/dialog_backdrop.h"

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

// Held by a control a rebuild removed: the control made in its place.
class StandIn : public QObject {
public:
    StandIn(QWidget& removed, QWidget& replacement) : QObject(&removed), replacement(&replacement) {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("standIn"); }
    QPointer<QWidget> replacement;
};

// `widget`, or when a rebuild took it off the screen, the control made in its place.
QWidget* standingIn(QWidget* widget, const QWidget* window) {
    for (int step = 0; widget != nullptr && step < 8; ++step) {
        if (widget->isVisibleTo(window)) return widget;
        const auto* standIn = static_cast<const StandIn*>(
            widget->findChild<QObject*>(StandIn::name(), Qt::FindDirectChildrenOnly));
        if (standIn == nullptr) return widget;
        widget = standIn->replacement;
    }
    return widget;
}

}  // namespace

DialogKeyboard::DialogKeyboard(DialogBackdrop& backdrop) : QObject(&backdrop), backdrop_(backdrop) {
    if (QWidget* window = backdrop.parentWidget()) before_ = window->focusWidget();
    // Shortcuts and key presses reach their widgets through the application; focus may be given by
    // any code at any time.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        application->installEventFilter(this);
        connect(application, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { onFocusChanged(now); });
    }
}

DialogKeyboard::~DialogKeyboard() {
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
    new StandIn(removed, replacement);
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

void DialogKeyboard::enter() {
    QWidget* dialog = this->dialog();
    if (dialog == nullptr) return;
    QWidget* target = dialog;
    QWidget* last = standingIn(lastInside_, dialog);
    if (last != nullptr && liesIn(last, dialog) && last->isEnabled() && last->isVisibleTo(dialog))
        target = last;
    target->setFocus(Qt::OtherFocusReason);
}

bool DialogKeyboard::moveFocus(bool next) {
    if (!ownsKeyboard()) return false;
    QWidget* dialog = this->dialog();
    QWidget* start = backdrop_.window()->focusWidget();
    if (start == nullptr || !dialog->isAncestorOf(start)) start = dialog;
    // The dialog's own stops in reading order, however its rows were made; without another stop the
    // focus stays where it is, inside the dialog.
    moveFocusFrom(*dialog, start, next);
    return true;
}

void DialogKeyboard::handBack() {
    QWidget* window = backdrop_.parentWidget();
    if (window == nullptr) return;
    DialogBackdrop* owner = ownerOf(window);
    QWidget* before = standingIn(before_, window);
    if (before != nullptr && before->isEnabled() && before->isVisibleTo(window) &&
        (owner == nullptr || liesIn(before, owner->dialog()))) {
        before->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (owner != nullptr) {
        if (auto* keyboard = owner->findChild<DialogKeyboard*>(QString(), Qt::FindDirectChildrenOnly))
            keyboard->enter();
        return;
    }
    if (Navigator* navigator = backdrop_.navigator()) {
        if (QWidget* page = navigator->currentPage()) page->setFocus(Qt::OtherFocusReason);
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
