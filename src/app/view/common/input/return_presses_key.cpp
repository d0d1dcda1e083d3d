#include "view/common/input/return_presses_key.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

ReturnPressesKey::ReturnPressesKey(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

ReturnPressesKey::~ReturnPressesKey() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool ReturnPressesKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // The keypad's Enter carries the keypad flag; a Return with Shift or Ctrl is something else.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || !button->hasFocus()) return false;
    // The key goes through the same path as a space bar press, the key's own filters included.
    QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat(),
                    key->count());
    QCoreApplication::sendEvent(button, &space);
    // A key that takes no space bar (a held key repeating) leaves the Return to whatever holds it.
    if (!space.isAccepted()) return false;
    event->accept();
    return true;
}
