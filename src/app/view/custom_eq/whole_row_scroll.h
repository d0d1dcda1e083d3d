#pragma once

#include <QWidget>

#include <algorithm>

// Where a list scrolled to `target` shows no row cut across at its top edge: the top of the row that
// the edge would cut (or `target` itself when it falls between rows). `rows` are the list's rows in
// order, placed in the scrolled widget; `target` is already within the scroll range.
template <class Rows>
[[nodiscard]] int wholeRowScrollTarget(const Rows& rows, int target) {
    for (const QWidget* row : rows) {
        if (row->y() + row->height() <= target) continue;
        return std::min(target, row->y());
    }
    return target;
}
