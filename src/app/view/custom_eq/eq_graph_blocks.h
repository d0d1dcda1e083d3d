#pragma once

#include <QWidget>

#include <vector>

// The graph blocks of the custom-registration dialog; heights and sides are scaled lengths.

// A block `height` high: the equalizer grid stretched over it and `child` over the grid, inset by
// scaled 24 on the left, 2 at the top, 4 on the right and 8 at the bottom.
[[nodiscard]] QWidget* eqGraphMemoryBase(QWidget* child, double height, QWidget* parent = nullptr);

// `eqGraphMemoryBase` holding the full graph of `values` (an `EqGraph`) over its whole width.
[[nodiscard]] QWidget* eqGraphWithMemoryBackground(std::vector<double> values, double height,
                                                   QWidget* parent = nullptr);

// A square `side` wide: the grid covering it, cut rather than stretched, and the full graph of `values`
// inset by scaled 4 on the left and 2 elsewhere.
[[nodiscard]] QWidget* eqGraphCompact(std::vector<double> values, double side, QWidget* parent = nullptr);
