/*
 * Makes a widget fire an action from the keyboard: the watcher becomes the widget's child, gives
 * it strong focus and filters its events. A press of Space, Return or Enter is swallowed and
 * remembered, and the matching release that is not auto-repeated runs the action; losing focus in
 * between forgets the press.
 */
#include "view/common/key_activation.h"

#include <QKeyEvent>
#include <QWidget>

KeyActivation::KeyActivation(QWidget& widget, std::function<void()> action)
    : QObject(&widget), action_(std::move(action)) {
    widget.setFocusPolicy(Qt::StrongFocus);
    widget.installEventFilter(this);
}

bool KeyActivation::activates(int key, Qt::KeyboardModifiers modifiers) {
    const bool named = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Only the keypad flag may go with the key, so keypad Enter counts, while Shift+Space or
    // Ctrl+Return do not activate.
    return named && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool KeyActivation::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!activates(key->key(), key->modifiers())) break;
            // Auto-repeated presses are swallowed too, but they leave the remembered key alone.
            if (!key->isAutoRepeat()) down_ = key->key();
            event->accept();
            return true;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!activates(key->key(), key->modifiers())) break;
            event->accept();
            // A release with no press of the same key here before it, such as one whose press went
            // to another widget, is swallowed without running the action.
            if (key->isAutoRepeat() || down_ != key->key()) return true;
            down_ = 0;
            // The action may delete the widget, and this watcher with it: it runs from a copy, last.
            const std::function<void()> action = action_;
            if (action) action();
            return true;
        }
        case QEvent::FocusOut:
            // A key pressed here and released elsewhere presses nothing.
            down_ = 0;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void activateByKeys(QWidget& widget, std::function<void()> action) {
    // The widget owns the watcher as its QObject parent, so the watcher is deleted with it.
    new KeyActivation(widget, std::move(action));
}
