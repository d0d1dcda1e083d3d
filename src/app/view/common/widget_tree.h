#pragma once

#include <QWidget>

// The nearest widget of type T that holds `widget` (itself included), or none.
template <class T>
[[nodiscard]] T* findAncestor(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* found = qobject_cast<T*>(w)) return found;
    }
    return nullptr;
}
