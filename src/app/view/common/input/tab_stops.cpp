#include "view/common/input/tab_stops.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QScrollArea>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

// The items of `layout` in reading order.
std::vector<QLayoutItem*> itemsInReadingOrder(QLayout& layout) {
    std::vector<QLayoutItem*> items;
    for (int i = 0; i < layout.count(); ++i) items.push_back(layout.itemAt(i));
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        std::vector<std::tuple<int, int, int>> places;
        for (int i = 0; i < layout.count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            places.emplace_back(row, column, i);
        }
        std::stable_sort(places.begin(), places.end());
        items.clear();
        for (const auto& [row, column, i] : places) items.push_back(layout.itemAt(i));
    } else if (auto* box = qobject_cast<QBoxLayout*>(&layout)) {
        // A row laid out from its end places its first item at the right, read last; a widget mirrored
        // for a language read from the right mirrors the places and so keeps the order of the items.
        const QBoxLayout::Direction direction = box->direction();
        if (direction == QBoxLayout::RightToLeft || direction == QBoxLayout::BottomToTop)
            std::reverse(items.begin(), items.end());
    }
    return items;
}

void addLaidOut(QLayout& layout, const QWidget& holder, std::vector<QWidget*>& order) {
    for (QLayoutItem* item : itemsInReadingOrder(layout)) {
        if (item == nullptr) continue;
        if (QWidget* widget = item->widget()) {
            if (widget->parentWidget() == &holder) order.push_back(widget);
        } else if (QLayout* inner = item->layout()) {
            addLaidOut(*inner, holder, order);
        }
    }
}

// The widgets `holder` holds, in reading order.
std::vector<QWidget*> childrenInReadingOrder(const QWidget& holder) {
    std::vector<QWidget*> order;
    if (QLayout* layout = holder.layout()) addLaidOut(*layout, holder, order);
    for (QObject* child : holder.children()) {
        if (!child->isWidgetType()) continue;
        auto* widget = static_cast<QWidget*>(child);
        if (std::find(order.begin(), order.end(), widget) == order.end()) order.push_back(widget);
    }
    return order;
}

bool isStop(const QWidget& widget) {
    const bool allControls = QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls;
    const Qt::FocusPolicy wanted = allControls ? Qt::TabFocus : Qt::StrongFocus;
    return (widget.focusPolicy() & wanted) == wanted && widget.isEnabled() &&
           widget.focusProxy() == nullptr && !isScrolledPage(widget);
}

// The stops under `holder`, and `place` where it lies among them though it is none.
void collect(const QWidget& holder, std::vector<QWidget*>& stops, const QWidget* place) {
    for (QWidget* widget : childrenInReadingOrder(holder)) {
        if (widget->isWindow()) continue;
        if (widget->isHidden()) {
            // A place a rebuild hid keeps where it stood among the stops.
            if (widget == place) stops.push_back(widget);
            continue;
        }
        if (widget == place || isStop(*widget)) stops.push_back(widget);
        collect(*widget, stops, place);
    }
}

}  // namespace

bool isScrolledPage(const QWidget& widget) {
    return qobject_cast<const QScrollArea*>(&widget) != nullptr;
}

std::vector<QWidget*> tabStopsInReadingOrder(const QWidget& root) {
    std::vector<QWidget*> stops;
    collect(root, stops, nullptr);
    return stops;
}

std::vector<QWidget*> stopsNearest(const QWidget& root, const QWidget& place) {
    // A place inside a hidden holder stands where the outermost hidden one stands.
    const QWidget* anchor = &place;
    for (const QWidget* w = &place; w != nullptr && w != &root; w = w->parentWidget())
        if (w->isHidden()) anchor = w;
    std::vector<QWidget*> stops;
    collect(root, stops, anchor);
    const auto at = std::find(stops.begin(), stops.end(), anchor);
    if (at == stops.end()) return {};
    std::vector<QWidget*> nearest(std::next(at), stops.end());
    nearest.insert(nearest.end(), std::make_reverse_iterator(at), stops.rend());
    std::erase_if(nearest, [](const QWidget* stop) { return !isStop(*stop); });
    return nearest;
}

void moveFocusFrom(const QWidget& root, const QWidget* from, bool next) {
    // What has the focus may be no stop (a page given the focus, a row that gave it up): Tab goes on
    // from its place.
    std::vector<QWidget*> stops;
    collect(root, stops, from);
    const auto at = std::find(stops.begin(), stops.end(), from);
    if (at != stops.end() && !isStop(**at)) {
        const auto after = stops.erase(at);
        if (stops.empty()) return;
        const std::size_t index = static_cast<std::size_t>(after - stops.begin());
        focusStop(*stops[next ? index % stops.size() : (index + stops.size() - 1) % stops.size()], next);
        return;
    }
    if (stops.empty()) return;
    QWidget* target = nullptr;
    if (at == stops.end()) {
        target = next ? stops.front() : stops.back();
    } else {
        const auto count = static_cast<std::ptrdiff_t>(stops.size());
        const std::ptrdiff_t index = at - stops.begin();
        target = stops[static_cast<std::size_t>((index + (next ? 1 : count - 1)) % count)];
    }
    if (target != from) focusStop(*target, next);
}

void focusStop(QWidget& target, bool next) {
    target.setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Every page that holds it scrolls until it is seen, the innermost first.
    for (QWidget* w = target.parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* page = qobject_cast<QScrollArea*>(w)) page->ensureWidgetVisible(&target);
    }
}
