/*
 * Paints a device picture in fixed design units, scaled onto whatever size the widget was given,
 * and paints one side of the status card. FirmwarePicture picks its shapes from its kind: an arc
 * for the neck speaker, or a rounded body with a dot for either transmitter. Every kind then gets
 * the same coiled cable, placed further right for the wider Q50. paintStatusSide is a free
 * function that draws into a painter and box the caller supplies.
 */
#include "view/firmware/firmware_pictures.h"

#include "view/common/layout/screen_scaling.h"

#include <QPainter>
#include <QPainterPath>

FirmwarePicture::FirmwarePicture(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    // The design box is 160 by 110 for the Q50 and 138 by 110 for the other kinds, each turned
    // into pixels by wMaxPx.
    setFixedSize(wMaxPx(kind == transmitterQ50 ? 160 : 138), wMaxPx(110));
}

void FirmwarePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the design box onto the real size, so every coordinate below stays in design units
    // whatever the screen scaling gives.
    painter.scale(width() / (kind_ == transmitterQ50 ? 160.0 : 138.0), height() / 110.0);
    const QColor body(0x3A, 0x3A, 0x3A);
    const QColor edge(0x9E, 0x9E, 0x9E);
    painter.setPen(QPen(edge, 2));
    painter.setBrush(body);
    if (kind_ == neckspeaker) {
        // The horseshoe of the neck speaker seen from above.
        QPainterPath arc;
        arc.moveTo(20, 30);
        // The arc is stroked twice: first a 16-wide lighter band with round ends, then the 2-wide
        // edge over it as an outline.
        arc.cubicTo(20, 95, 100, 95, 100, 30);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(body.lighter(160), 16, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(arc);
        painter.setPen(QPen(edge, 2));
        painter.drawPath(arc);
    } else {
        const double width = kind_ == transmitterQ50 ? 110 : 90;
        painter.drawRoundedRect(QRectF(8, 40, width, 34), 6, 6);
        painter.setBrush(edge);
        // The dot sits 14 units in from the body's right end, at 57, the vertical middle of the
        // body (40 + 34 / 2).
        painter.drawEllipse(QPointF(8 + width - 14, 57), 3, 3);
    }
    // The USB cable, coiled beside the device.
    const double x = kind_ == transmitterQ50 ? 136 : 118;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(edge, 2));
    // For the Q50 the outer coil spans 124 to 148, inside the 160-wide box, and its plug sits
    // above it at 18 to 30.
    painter.drawEllipse(QPointF(x, 60), 12, 22);
    painter.drawEllipse(QPointF(x, 60), 8, 17);
    painter.setBrush(edge);
    painter.drawRect(QRectF(x - 4, 18, 8, 12));
}

void paintStatusSide(QPainter& painter, const QRectF& box, bool detected, const QColor& primary) {
    // Inset by 2 so the 2.5-wide pen stays inside `box` instead of being clipped at its edges.
    const QRectF circle = box.adjusted(2, 2, -2, -2);
    const QColor colour = detected ? primary : QColor(0x9E, 0x9E, 0x9E);
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
    const QPointF c = circle.center();
    const double r = circle.width() / 2;
    QPainterPath mark;
    if (detected) {
        mark.moveTo(c.x() - r * 0.45, c.y());
        mark.lineTo(c.x() - r * 0.1, c.y() + r * 0.35);
        mark.lineTo(c.x() + r * 0.5, c.y() - r * 0.35);
    } else {
        mark.moveTo(c.x() - r * 0.35, c.y() - r * 0.35);
        mark.lineTo(c.x() + r * 0.35, c.y() + r * 0.35);
        // The cross is two separate strokes in one path, the second started with moveTo.
        mark.moveTo(c.x() + r * 0.35, c.y() - r * 0.35);
        mark.lineTo(c.x() - r * 0.35, c.y() + r * 0.35);
    }
    painter.drawPath(mark);
}
