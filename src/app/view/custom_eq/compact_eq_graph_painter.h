#pragma once

#include "view_model/custom_eq/operation_target.h"

#include <QPointF>
#include <QSizeF>

#include <vector>

class QPainter;

// The band editor's graph: the front and the rear curve of twelve whole-number bands each over a dark
// rounded panel. The side being edited is drawn solid and filled, the other dashed; `both` edits the
// front. Values run from 0 at the bottom edge to 24 at the top edge, clamped to the panel.
class CompactEqGraphPainter {
public:
    CompactEqGraphPainter(std::vector<int> front, std::vector<int> rear, OperationTarget target)
        : front_(std::move(front)), rear_(std::move(rear)), target_(target) {}

    [[nodiscard]] const std::vector<int>& front() const { return front_; }
    [[nodiscard]] const std::vector<int>& rear() const { return rear_; }
    [[nodiscard]] OperationTarget target() const { return target_; }

    // Band i at x = i / 11 of the width (lists of twelve), its value clamped to 0..24.
    [[nodiscard]] static std::vector<QPointF> pointsFor(const std::vector<int>& values, QSizeF size);

    void paint(QPainter& painter, QSizeF size) const;

private:
    std::vector<int> front_;
    std::vector<int> rear_;
    OperationTarget target_;
};
