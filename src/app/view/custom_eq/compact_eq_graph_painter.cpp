/*
 * Draws the compact graph: a dark rounded panel, then the edited side as a filled solid curve with
 * larger, stronger dots, then the other side as a dashed curve with smaller, fainter dots. It uses
 * the smoothing, fill and dash helpers from eq_graph_painter, and each paint recomputes the points
 * for the size it is given.
 */
#include "view/custom_eq/compact_eq_graph_painter.h"

#include "view/custom_eq/eq_graph_painter.h"
#include "view_model/color_roles.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {

QColor primaryWithAlpha(int alpha) {
    QColor color = QColor::fromRgba(myColorPrimary());
    color.setAlpha(alpha);
    return color;
}

}  // namespace

std::vector<QPointF> CompactEqGraphPainter::pointsFor(const std::vector<int>& values, QSizeF size) {
    std::vector<QPointF> points;
    const double w = size.width();
    const double h = size.height();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // E.g. 18 gives level 0.75 and y = h / 4; values below 0 sit on the bottom edge and above
        // 24 on the top edge.
        const double level = std::clamp(values[i] / 24.0, 0.0, 1.0);
        // The divisor is fixed at 11, so band 0 lands on the left edge and band 11 on the right
        // edge.
        points.emplace_back(static_cast<double>(i) / 11.0 * w, h - level * h);
    }
    return points;
}

void CompactEqGraphPainter::paint(QPainter& painter, QSizeF size) const {
    const double w = size.width();
    const double h = size.height();
    // Returns before save(), so an empty size leaves the painter state untouched.
    if (w <= 0 || h <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath panel;
    panel.addRoundedRect(QRectF(QPointF(0, 0), size), 6, 6);
    painter.fillPath(panel, QColor(0, 0, 0, 138));
    painter.fillPath(panel, QColor(0, 0, 0, 15));

    // Only `rear` makes the rear side active; `front` and `both` edit the front.
    const bool rearActive = target_ == OperationTarget::rear;
    const std::vector<QPointF> active = pointsFor(rearActive ? rear_ : front_, size);
    const std::vector<QPointF> inactive = pointsFor(rearActive ? front_ : rear_, size);

    const QPainterPath activePath = createSmoothedPath(active);
    // The fill goes down first so the stroke and dots lie over it.
    fillUnderCurve(painter, activePath, size);
    painter.strokePath(activePath, QPen(primaryAt(0.95), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setPen(Qt::NoPen);
    painter.setBrush(primaryWithAlpha(242));
    for (const QPointF& point : active) painter.drawEllipse(point, 1.6, 1.6);

    drawDashedPath(painter, createSmoothedPath(inactive), QPen(primaryAt(0.45), 1), 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(primaryWithAlpha(128));
    for (const QPointF& point : inactive) painter.drawEllipse(point, 1.2, 1.2);
    painter.restore();
}
