#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

#include <vector>

class QColor;
class QPainter;
class QPen;

// True when `a` and `b` are one list; false when their lengths differ; otherwise true only when every
// pair of elements is numerically equal (NaN equals nothing, itself included).
[[nodiscard]] bool listEquals(const std::vector<double>& a, const std::vector<double>& b);

// A curve through every point: a uniform Catmull-Rom spline as cubic Bézier segments, the end points
// repeated. No points give an empty path; one point only moves to it.
[[nodiscard]] QPainterPath createSmoothedPath(const std::vector<QPointF>& points);

// The dashes of each contour of `path`: pieces `dash` long (the last may be shorter) with `gap`
// between them, starting at the contour's beginning.
[[nodiscard]] std::vector<QPolygonF> dashPieces(const QPainterPath& path, double dash, double gap);
// Strokes `path` as dashes of 5 with the given gap.
void drawDashedPath(QPainter& painter, const QPainterPath& path, const QPen& pen, double gap = 5);

// Fills the area under `curve` down to the bottom of a `size` box with the graphs' fading gradient.
void fillUnderCurve(QPainter& painter, const QPainterPath& curve, QSizeF size);
// The present primary colour at an opacity.
[[nodiscard]] QColor primaryAt(double opacity);

// The full graph of one equalizer: the front side as a filled, solid curve with dots, the rear side
// (when the list holds it) as a dashed curve with smaller dots, in the present primary colour. Values
// run from -2 at the bottom edge to 27 at the top edge and are not clamped.
class EqGraphPainter {
public:
    struct Points {
        int perSide = 0;
        std::vector<QPointF> front;
        std::vector<QPointF> rear;
    };

    explicit EqGraphPainter(std::vector<double> values) : values_(std::move(values)) {}

    [[nodiscard]] const std::vector<double>& values() const { return values_; }
    // Twelve points a side from 24 values or more; else half the list a side (a single value is a
    // front of one); values past twice the side are ignored.
    [[nodiscard]] static Points pointsFor(const std::vector<double>& values, QSizeF size);

    void paint(QPainter& painter, QSizeF size) const;
    // A new painter needs painting only when its values differ from the old one's.
    [[nodiscard]] bool shouldRepaint(const EqGraphPainter& old) const {
        return !listEquals(old.values_, values_);
    }

private:
    std::vector<double> values_;
};
