#include "view/app/reading_order_tab.h"

#include "view/common/input/tab_stops.h"
#include "view/dialogs/dialog_keyboard.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// Whether `widget` keeps Tab for itself: a text area that types it.
bool typesTab(const QWidget* widget) {
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->tabChangesFocus() && !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        return !text->tabChangesFocus() && !text->isReadOnly();
    return false;
}

}  // namespace

ReadingOrderTab::ReadingOrderTab(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

ReadingOrderTab::~ReadingOrderTab() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool ReadingOrderTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The key is seen once, by the widget it is sent to: the focused one, or the window without one.
    QWidget* focused = QApplication::focusWidget();
    if (widget != (focused != nullptr ? focused : widget->window()) || typesTab(widget)) return false;
    QWidget* window = widget->window();
    // A widget shown turned in a view, or in a pop-up, moves as its holder decides.
    if (window->graphicsProxyWidget() != nullptr || window->windowType() == Qt::Popup) return false;
    if (DialogKeyboard::ownerOf(window) != nullptr) return false;
    const bool next = key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier) == 0;
    moveFocusFrom(*window, focused, next);
    event->accept();
    return true;
}
