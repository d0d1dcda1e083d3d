#pragma once

#include <QScrollArea>
#include <QWidget>

// Scrolls every area above `widget` as far as it allows towards it, the innermost first; true when all
// of it then shows.
[[nodiscard]] inline bool wholeOnScreen(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(widget, 0, 0);
    return widget->isVisible() && widget->visibleRegion().boundingRect() == widget->rect();
}
