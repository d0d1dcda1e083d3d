#include "view/common/input/stand_in.h"

#include "view/common/input/tab_stops.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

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

// Whether `widget` takes the focus where `scope` shows it.
bool takesFocusIn(const QWidget& widget, const QWidget& scope) {
    return widget.isEnabled() && (&widget == &scope || scope.isAncestorOf(&widget)) &&
           widget.isVisibleTo(&scope) && (widget.focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

struct RememberedControl::Record {
    explicit Record(QWidget* widget) : named(widget), followed(widget) {
        // A holder already replaced by a rebuild is remembered as what replaced it: it goes soon.
        for (QWidget* holder = widget != nullptr ? widget->parentWidget() : nullptr; holder != nullptr;
             holder = holder->parentWidget()) {
            const auto* standIn = static_cast<const StandIn*>(
                holder->findChild<QObject*>(StandIn::name(), Qt::FindDirectChildrenOnly));
            holders.emplace_back(standIn != nullptr && standIn->replacement ? standIn->replacement.data()
                                                                            : holder);
        }
        live().push_back(this);
    }
    ~Record() { live().erase(std::remove(live().begin(), live().end(), this), live().end()); }
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    // Every record that follows a control now: a mark tells those that name the removed control before
    // it is deleted.
    static std::vector<Record*>& live() {
        static std::vector<Record*> records;
        return records;
    }

    // The control named, which finds its stand-ins itself while it lives.
    QPointer<QWidget> named;
    // The last control marked in its place, for once it is deleted.
    QPointer<QWidget> followed;
    // What held the control named, the innermost first.
    std::vector<QPointer<QWidget>> holders;
};

void markStandIn(QWidget& removed, QWidget& replacement) {
    // The newest replacement counts: a control turned off again may stand in for another one now.
    delete removed.findChild<QObject*>(StandIn::name(), Qt::FindDirectChildrenOnly);
    new StandIn(removed, replacement);
    for (RememberedControl::Record* record : RememberedControl::Record::live()) {
        if (record->followed == &removed || record->named == &removed) record->followed = &replacement;
        for (QPointer<QWidget>& holder : record->holders)
            if (holder == &removed) holder = &replacement;
    }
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

RememberedControl::RememberedControl(QWidget* control)
    : record_(control != nullptr ? std::make_shared<Record>(control) : nullptr) {}

QWidget* RememberedControl::control() const {
    if (!record_) return nullptr;
    return record_->named ? record_->named.data() : record_->followed.data();
}

QWidget* RememberedControl::landing(const QWidget& scope) const {
    if (QWidget* widget = standingIn(control(), &scope); widget != nullptr && takesFocusIn(*widget, scope))
        return widget;
    // A chain of stand-ins broken by a control between that is already deleted: the last one marked.
    if (QWidget* widget = record_ ? standingIn(record_->followed, &scope) : nullptr;
        widget != nullptr && takesFocusIn(*widget, scope))
        return widget;
    if (record_) {
        // The control's own holders while it lives (it may have moved since), else those it had.
        std::vector<const QWidget*> holders;
        if (const QWidget* widget = control()) {
            for (const QWidget* h = widget->parentWidget(); h != nullptr; h = h->parentWidget())
                holders.push_back(h);
        } else {
            for (const QPointer<QWidget>& h : record_->holders)
                if (h) holders.push_back(h);
        }
        for (const QWidget* held : holders) {
            if (held == &scope) break;
            // A holder a rebuild replaced (a section's page made for the other layout) shows its place on.
            const QWidget* holder = standingIn(const_cast<QWidget*>(held), &scope);
            if (holder == nullptr || !scope.isAncestorOf(holder) || !holder->isVisibleTo(&scope)) continue;
            // A control that hid alone (an entry of a list that stays): its neighbour in reading order.
            // One whose holder went with it (a view replaced): the first control of what remains.
            if (const QWidget* widget = control(); widget != nullptr && holder == widget->parentWidget()) {
                const std::vector<QWidget*> nearest = stopsNearest(*holder, *widget);
                if (!nearest.empty()) return nearest.front();
                continue;
            }
            const std::vector<QWidget*> stops = tabStopsInReadingOrder(*holder);
            if (!stops.empty()) return stops.front();
        }
    }
    const std::vector<QWidget*> stops = tabStopsInReadingOrder(scope);
    return stops.empty() ? nullptr : stops.front();
}
