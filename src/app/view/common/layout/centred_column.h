#pragma once

class QHBoxLayout;
class QWidget;

// A row that holds `column` in its middle, at most `maxWidth` wide, the free width split evenly on
// both sides. The column takes all of a narrower row. Add the row to the page's layout, or give it to
// a holder widget with `setLayout`.
[[nodiscard]] QHBoxLayout* centredColumn(QWidget* column, int maxWidth);
// The same with a most width in design pixels: the column's limit follows the window's scale.
[[nodiscard]] QHBoxLayout* scaledCentredColumn(QWidget* column, double designMaxWidth);
