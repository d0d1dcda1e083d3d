#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <vector>

// The nearest widget of type T that holds `widget` (itself included), or none.
template <class T>
[[nodiscard]] T* findAncestor(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* found = qobject_cast<T*>(w)) return found;
    }
    return nullptr;
}

// Guards over a list of widgets taken before it is walked: a handler called on the way may delete
// widgets still ahead in the list, and a guard then reads as empty instead of pointing at freed memory.
template <class T>
[[nodiscard]] std::vector<QPointer<T>> guarded(const QList<T*>& widgets) {
    return {widgets.begin(), widgets.end()};
}

// Runs the layouts still pending everywhere. Laying out a widget asks its parent to lay out again in a
// later round: a few rounds reach the window.
inline void flushPendingLayouts() {
    for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
