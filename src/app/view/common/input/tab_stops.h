#pragma once

#include <vector>

class QWidget;

// The controls Tab stops at inside `root`, in reading order: a holder's controls in the order of its
// layout (a grid row by row, a row laid out right to left from its right), then those it places by hand,
// a holder before what it holds. A control is a stop when it takes Tab focus, is enabled and shown within
// `root` and passes the focus to no other. A scrolled page does nothing of its own and is no stop; the
// controls it holds are. Windows of their own are left out.
[[nodiscard]] std::vector<QWidget*> tabStopsInReadingOrder(const QWidget& root);

// Whether `widget` is a page that only scrolls what it holds.
[[nodiscard]] bool isScrolledPage(const QWidget& widget);

// Moves the focus from `from` to the next (or previous) stop inside `root` in reading order, round from
// the last to the first; from a widget that is no stop, to the stop after (or before) its place; from
// outside `root`, to the first (or last). Without another stop the focus stays where it is.
void moveFocusFrom(const QWidget& root, const QWidget* from, bool next);

// The stops inside `root` nearest to `place` in reading order: those after it, the nearest first, then
// those before it, the nearest first. `place` need not be a stop nor shown: one that a rebuild hid, or
// whose holder it hid, stands where it stood.
[[nodiscard]] std::vector<QWidget*> stopsNearest(const QWidget& root, const QWidget& place);

// Gives `target` the focus as Tab (or Shift+Tab) does, and scrolls every page that holds it until it is
// seen.
void focusStop(QWidget& target, bool next);
