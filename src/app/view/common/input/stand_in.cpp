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
    explicit Record(QWidget* widget) : control(widget) {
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

    // Every record that follows a control now: a mark re-points those that name the removed control
    // before it is deleted.
    static std::vector<Record*>& live() {
        static std::vector<Record*> records;
        return records;
    }

    QPointer<QWidget> control;
    // What held the first control named, the innermost first.
    std::vector<QPointer<QWidget>> holders;
};

void markStandIn(QWidget& removed, QWidget& replacement) {
    new StandIn(removed, replacement);
    for (RememberedControl::Record* record : RememberedControl::Record::live()) {
        if (record->control == &removed) record->control = &replacement;
        for (QPointer<QWidget>& holder : record->holders)
            if (holder == &removed) holder = &replacement;
    }
}

QWidget* standingIn(QWidget* widget, const QWidget* window) {
    for (int step = 0; widget != nullptr && step < 8; ++step) {
        if (widget->isVisibleTo(window)) return widget;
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
    return record_ ? record_->control.data() : nullptr;
}

QWidget* RememberedControl::landing(const QWidget& scope) const {
    if (QWidget* widget = standingIn(control(), &scope); widget != nullptr && takesFocusIn(*widget, scope))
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
            // The control's neighbour there while it lives, hidden, else the holder's first control.
            if (const QWidget* widget = control(); widget != nullptr && holder->isAncestorOf(widget)) {
                if (QWidget* beside = stopBeside(*holder, *widget)) return beside;
                continue;
            }
            const std::vector<QWidget*> stops = tabStopsInReadingOrder(*holder);
            if (!stops.empty()) return stops.front();
        }
    }
    const std::vector<QWidget*> stops = tabStopsInReadingOrder(scope);
    return stops.empty() ? nullptr : stops.front();
}
