/*
 * Holds the drawing helpers that both graph painters share, and the full EqGraphPainter.
 * createSmoothedPath turns points into a Catmull-Rom curve, and fillUnderCurve shades the area
 * under it. dashPieces flattens a path to polygons and cuts them by distance along them, so
 * drawDashedPath strokes dashes as separate polylines rather than through a pen pattern.
 * EqGraphPainter::paint maps its values with pointsFor, then draws the front fill, line and dots,
 * and the rear dashed line and dots when the list holds a rear side.
 */
#include "view/custom_eq/eq_graph_painter.h"

#include "view/common/layout/screen_scaling.h"
#include "view_model/color_roles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

bool listEquals(const std::vector<double>& a, const std::vector<double>& b) {
    if (&a == &b) return true;
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A NaN compares unequal to everything, which is what a changed graph needs.
        if (!(a[i] == b[i])) return false;
    }
    return true;
}

QPainterPath createSmoothedPath(const std::vector<QPointF>& points) {
    QPainterPath path;
    if (points.empty()) return path;
    path.moveTo(points.front());
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // At the first segment the point before is the start itself, and at the last the point
        // after is the end itself, which repeats the end points.
        const QPointF& before = points[i == 0 ? 0 : i - 1];
        const QPointF& from = points[i];
        const QPointF& to = points[i + 1];
        const QPointF& after = points[std::min(i + 2, last)];
        // Control points step a sixth of the chord between the neighbours; e.g. before (0,0), from
        // (1,0), to (2,3), after (3,3) give (1.33,0.5) and (1.67,2.5).
        path.cubicTo(from + (to - before) / 6.0, to - (after - from) / 6.0, to);
    }
    return path;
}

namespace {

// The stretch of a polyline between two distances from its start.
QPolygonF piece(const QPolygonF& line, const std::vector<double>& at, double from, double to) {
    QPolygonF result;
    const auto pointAt = [&](double d) {
        // Finds the segment holding distance d from the running distances; clamping j to 1..size-1
        // puts a d at or past either end on the first or last segment.
        const auto next = std::upper_bound(at.begin(), at.end(), d);
        const std::size_t j =
            std::clamp<std::size_t>(static_cast<std::size_t>(next - at.begin()), 1, at.size() - 1);
        const double span = at[j] - at[j - 1];
        // A zero-length segment takes its start point instead of dividing by zero.
        const double t = span > 0 ? (d - at[j - 1]) / span : 0.0;
        return line[static_cast<int>(j - 1)] +
               (line[static_cast<int>(j)] - line[static_cast<int>(j - 1)]) * t;
    };
    result << pointAt(from);
    for (std::size_t j = 0; j < at.size(); ++j) {
        // Vertices strictly inside the range keep each dash on the polyline's corners.
        if (at[j] > from && at[j] < to) result << line[static_cast<int>(j)];
    }
    result << pointAt(to);
    return result;
}

}  // namespace

std::vector<QPolygonF> dashPieces(const QPainterPath& path, double dash, double gap) {
    std::vector<QPolygonF> pieces;
    // A dash of 0 or less would never move d forward, so it yields no pieces.
    if (dash <= 0 || gap < 0) return pieces;
    // Curves are flattened to line segments here, and each subpath gets its own dashes starting
    // from its beginning.
    for (const QPolygonF& contour : path.toSubpathPolygons()) {
        if (contour.size() < 2) continue;
        // at[j] is the distance along the contour from its start to vertex j.
        std::vector<double> at(static_cast<std::size_t>(contour.size()), 0.0);
        for (int j = 1; j < contour.size(); ++j) {
            const QPointF step = contour[j] - contour[j - 1];
            at[static_cast<std::size_t>(j)] =
                at[static_cast<std::size_t>(j - 1)] + std::hypot(step.x(), step.y());
        }
        const double length = at.back();
        // E.g. length 12, dash 5 and gap 4 give pieces 0 to 5 and 9 to 12, then d = 16 ends the
        // loop.
        for (double d = 0; d < length;) {
            const double end = std::min(d + dash, length);
            pieces.push_back(piece(contour, at, d, end));
            d = end + gap;
        }
    }
    return pieces;
}

void drawDashedPath(QPainter& painter, const QPainterPath& path, const QPen& pen, double gap) {
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The dash length is a fixed, unscaled 5.
    for (const QPolygonF& dash : dashPieces(path, 5, gap)) painter.drawPolyline(dash);
    painter.restore();
}

EqGraphPainter::Points EqGraphPainter::pointsFor(const std::vector<double>& values, QSizeF size) {
    Points points;
    if (values.empty()) return points;
    const int count = static_cast<int>(values.size());
    const int half = count / 2;
    // E.g. 30 values give 12 a side, 10 give 5, 3 give 1 (the third is ignored), and 1 gives a
    // front of 1 with no rear.
    points.perSide = count >= 24 ? 12 : (half == 0 ? count : half);
    const int n = points.perSide;
    const double w = size.width();
    const double h = size.height();
    const auto place = [&](int i, double v) {
        // Maps -2 to the bottom and 27 to the top; e.g. h = 290 and value 12 give y = 290 - 14 /
        // 29 * 290 = 150. max(n - 1, 1) puts a single point at x 0.
        return QPointF(i / static_cast<double>(std::max(n - 1, 1)) * w, h - (v + 2) / 29.0 * h);
    };
    for (int i = 0; i < n; ++i) points.front.push_back(place(i, values[static_cast<std::size_t>(i)]));
    // A rear side is read only when the list holds a second full side; e.g. 5 values give n = 2
    // and a rear from values 2 and 3.
    if (count >= 2 * n) {
        for (int i = 0; i < n; ++i) points.rear.push_back(place(i, values[static_cast<std::size_t>(n + i)]));
    }
    return points;
}

QColor primaryAt(double opacity) {
    QColor color = QColor::fromRgba(myColorPrimary());
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

void fillUnderCurve(QPainter& painter, const QPainterPath& curve, QSizeF size) {
    QPainterPath fill = curve;
    // Runs from the curve's end to the bottom-right corner, then the bottom-left corner, and
    // closes back to the curve's start.
    fill.lineTo(size.width(), size.height());
    fill.lineTo(0, size.height());
    fill.closeSubpath();
    // The gradient spans from the top of the fill to the bottom edge: 10% opacity down to its
    // middle, then fading to clear.
    QLinearGradient gradient(0, fill.boundingRect().top(), 0, size.height());
    gradient.setColorAt(0.0, primaryAt(0.10));
    gradient.setColorAt(0.5, primaryAt(0.10));
    gradient.setColorAt(1.0, primaryAt(0.0));
    painter.fillPath(fill, gradient);
}

void EqGraphPainter::paint(QPainter& painter, QSizeF size) const {
    // An empty list draws nothing and leaves the painter untouched.
    if (values_.empty()) return;
    const Points points = pointsFor(values_, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath front = createSmoothedPath(points.front);
    fillUnderCurve(painter, front, size);

    // The line width is scaled by wMax; the compact painter's line stays at 1.
    QPen line(primaryAt(0.95), wMax(1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(front, line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(primaryAt(0.95));
    for (const QPointF& point : points.front) painter.drawEllipse(point, 2.0, 2.0);

    if (!points.rear.empty()) {
        QPen dashes(primaryAt(0.45), wMax(1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        drawDashedPath(painter, createSmoothedPath(points.rear), dashes, 5);
        QColor dot = QColor::fromRgba(myColorPrimary());
        dot.setAlpha(128);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot);
        for (const QPointF& point : points.rear) painter.drawEllipse(point, 1.6, 1.6);
    }
    painter.restore();
}
