#pragma once

#include <QWidget>

// A flexible empty gap in a row or a column: it takes its share of the free space, by its flex factor
// against the other flexible children, and shows nothing.
class ExpandedSpacer : public QWidget {
    Q_OBJECT
public:
    explicit ExpandedSpacer(int flex = 1, QWidget* parent = nullptr);

    [[nodiscard]] int flex() const { return flex_; }
    [[nodiscard]] QSize sizeHint() const override { return {0, 0}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

private:
    int flex_;
};
