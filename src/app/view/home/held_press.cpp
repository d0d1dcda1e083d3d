/*
 * Copies each mouse event of a held gesture and later sends rebuilt events to the receiver in
 * order; hold begins, add extends, and replay or drop ends.
 */
#include "view/home/held_press.h"

#include <QCoreApplication>

#include <utility>

void HeldPress::hold(QWidget* receiver, const QMouseEvent& press) {
    receiver_ = receiver;
    events_.clear();
    add(press);
}

void HeldPress::add(const QMouseEvent& event) {
    events_.push_back({event.type(), event.position(), event.scenePosition(), event.globalPosition(),
                       event.button(), event.buttons(), event.modifiers()});
}

void HeldPress::replay() {
    // Taking the events and receiver out first lets a hold made while sending start its own list,
    // untouched by this loop.
    const std::vector<Kept> events = std::exchange(events_, {});
    const QPointer<QWidget> receiver = std::exchange(receiver_, nullptr);
    replaying_ = true;
    for (const Kept& kept : events) {
        // The receiver may close or go away on what it has just been given.
        if (!receiver) break;
        QMouseEvent event(kept.type, kept.local, kept.scene, kept.global, kept.button, kept.buttons,
                          kept.modifiers);
        QCoreApplication::sendEvent(receiver, &event);
    }
    replaying_ = false;
}

void HeldPress::drop() {
    events_.clear();
    receiver_ = nullptr;
}
