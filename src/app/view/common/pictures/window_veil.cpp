/*
 * Each veil starts hidden and watches its parent's events, so a parent resize reruns coverParent
 * while the veil is not hidden. setShown sizes the veil to the parent, shows it and raises it. It
 * then raises the visible sibling veils of a higher level in ascending order, so the highest level
 * ends on top.
 */
#include "view/common/pictures/window_veil.h"

#include <QEvent>

#include <algorithm>
#include <vector>

WindowVeil::WindowVeil(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    if (parent != nullptr) parent->installEventFilter(this);
}

void WindowVeil::setShown(bool shown) {
    if (!shown) {
        hide();
        return;
    }
    coverParent();
    show();
    raise();
    if (parentWidget() == nullptr) return;
    std::vector<WindowVeil*> above;
    for (auto* sibling : parentWidget()->findChildren<WindowVeil*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this && sibling->isVisible() && sibling->level() > level()) above.push_back(sibling);
    }
    // The stable sort keeps findChildren's order among veils of equal level.
    std::stable_sort(above.begin(), above.end(),
                     [](const WindowVeil* a, const WindowVeil* b) { return a->level() < b->level(); });
    for (WindowVeil* veil : above) veil->raise();
}

void WindowVeil::coverParent() {
    if (parentWidget() != nullptr) setGeometry(parentWidget()->rect());
}

bool WindowVeil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden()) coverParent();
    return QWidget::eventFilter(watched, event);
}

bool WindowVeil::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            // Pointer events are accepted and consumed here, and WA_NoMousePropagation is set, so
            // they do not reach the widgets beneath or the parent.
            event->accept();
            return true;
        default:
            return QWidget::event(event);
    }
}
