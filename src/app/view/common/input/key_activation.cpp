#include "view/common/input/key_activation.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QWidget>

KeyActivation::KeyActivation(QWidget& widget, std::function<void()> action)
    : QObject(&widget), action_(std::move(action)) {
    widget.setFocusPolicy(Qt::StrongFocus);
    widget.installEventFilter(this);
}

bool KeyActivation::activates(int key, Qt::KeyboardModifiers modifiers) {
    const bool named = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    return named && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool KeyActivation::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!activates(key->key(), key->modifiers())) break;
            if (!key->isAutoRepeat()) down_ = key->key();
            event->accept();
            return true;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!activates(key->key(), key->modifiers())) break;
            event->accept();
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
    new KeyActivation(widget, std::move(action));
}

DropDownKeys::DropDownKeys(QComboBox& menu) : QObject(&menu) {
    menu.setFocusPolicy(Qt::StrongFocus);
    menu.installEventFilter(this);
    // The open list draws its entries as a list does, which marks the entry the keys are on as the one
    // under the pointer; drawn as a menu's under a style sheet, it marks neither. A drop-down that draws
    // its entries itself sets its own drawing after this.
    menu.setItemDelegate(new QStyledItemDelegate(&menu));
}

bool DropDownKeys::opens(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (key == Qt::Key_Down || key == Qt::Key_Up) return held == Qt::AltModifier;
    return (key == Qt::Key_F4 || KeyActivation::activates(key, modifiers)) && held == Qt::NoModifier;
}

bool DropDownKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!opens(key->key(), key->modifiers())) return QObject::eventFilter(watched, event);
    event->accept();
    // Held down, the key opens the list once; its repeats do not close and open it again.
    if (!key->isAutoRepeat()) static_cast<QComboBox*>(watched)->showPopup();
    return true;
}

void openByKeys(QComboBox& menu) {
    new DropDownKeys(menu);
}
