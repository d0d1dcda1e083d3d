#include "view/common/input/stand_in.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace {

// Held by a control a rebuild removed: the control made in its place.
class StandIn : public QObject {
public:
    StandIn(QWidget& removed, QWidget& replacement) : QObject(&removed), replacement(&replacement) {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("standIn"); }
    QPointer<QWidget> replacement;
};

}  // namespace

void markStandIn(QWidget& removed, QWidget& replacement) {
    // The newest replacement counts: a control turned off again may stand in for another one now.
    delete removed.findChild<QObject*>(StandIn::name(), Qt::FindDirectChildrenOnly);
    new StandIn(removed, replacement);
}

QWidget* standingIn(QWidget* widget, const QWidget* window) {
    for (int step = 0; widget != nullptr && step < 8; ++step) {
        if (widget->isVisibleTo(window) && widget->isEnabled()) return widget;
        const auto* standIn = static_cast<const StandIn*>(
            widget->findChild<QObject*>(StandIn::name(), Qt::FindDirectChildrenOnly));
        if (standIn == nullptr) return widget;
        widget = standIn->replacement;
    }
    return widget;
}
