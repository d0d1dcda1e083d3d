#include "view/common/input/wheel_scrolls_page.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

WheelScrollsPage::WheelScrollsPage(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

WheelScrollsPage::~WheelScrollsPage() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool WheelScrollsPage::isValueControl(const QWidget& widget) {
    // Our own sliders and switches take no wheel turns; the toolkit's controls do by default. A scroll
    // bar is a slider too, but moving it is what the wheel is for.
    if (qobject_cast<const QScrollBar*>(&widget) != nullptr) return false;
    return qobject_cast<const QComboBox*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSlider*>(&widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
           qobject_cast<const QTabBar*>(&widget) != nullptr;
}

bool WheelScrollsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()) return false;
    if (!isValueControl(*static_cast<QWidget*>(watched))) return false;
    // Filtered and ignored, the turn is handed on to the control's parent and on up to the first widget
    // that takes it, the page's scroll area; the control itself never sees it. A turn that the toolkit
    // sends itself rather than the user (one area passing it to another) is not handed on: it simply
    // changes nothing here.
    event->ignore();
    return true;
}
