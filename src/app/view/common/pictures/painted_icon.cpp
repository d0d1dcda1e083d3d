/*
 * Draws a fixed set of line icons with QPainter into square transparent pixmaps. paintedIcon sizes
 * the pixmap in device pixels and scales the painter so that one grid unit is a 24th of the side.
 * It then hands the painter to drawShape, whose cases each stroke or fill one shape. Several cases
 * cut holes with the Clear composition mode, which turns pixels already drawn transparent. These
 * cut-outs rely on their drawing order, and each such case sets SourceOver again before it ends.
 */
#include "view/common/pictures/painted_icon.h"

#include "view/common/layout/screen_scaling.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// Every shape is drawn on a 24×24 grid and scaled to the requested size.
void drawShape(QPainter& p, PaintedIconShape shape, const QColor& color) {
    // The default pen is 2 grid units wide, so 2 px on a 24 px icon and 4 px on a 48 px one. Cases
    // that change the pen or brush affect only their own later drawing, since each call gets a new
    // painter.
    QPen pen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (shape) {
        case PaintedIconShape::infoOutline:
            p.drawEllipse(QPointF(12, 12), 9, 9);
            p.drawLine(QPointF(12, 11), QPointF(12, 17));
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            // The dot is filled with no pen so its size is exactly its radius, with no stroke
            // widening it.
            p.drawEllipse(QPointF(12, 7.5), 1.3, 1.3);
            break;
        case PaintedIconShape::sunLight:
            // The brush is set while the pen stays, so the disc is filled and also outlined:
            // radius 4 plus half the 2-unit stroke.
            p.setBrush(color);
            p.drawEllipse(QPointF(12, 12), 4, 4);
            for (int i = 0; i < 8; ++i) {
                // Eight rays at 45-degree steps from radius 7 to 10. For i = 2, a is π/2 and the
                // ray runs from (12,19) to (12,22).
                const double a = i * std::numbers::pi / 4;
                p.drawLine(QPointF(12 + 7 * std::cos(a), 12 + 7 * std::sin(a)),
                           QPointF(12 + 10 * std::cos(a), 12 + 10 * std::sin(a)));
            }
            break;
        case PaintedIconShape::backArrow:
            p.drawPolyline(QPolygonF({QPointF(15, 5), QPointF(8, 12), QPointF(15, 19)}));
            break;
        case PaintedIconShape::chevronRight:
            p.drawPolyline(QPolygonF({QPointF(9, 5), QPointF(16, 12), QPointF(9, 19)}));
            break;
        case PaintedIconShape::link:
        case PaintedIconShape::linkOff:
            // Two pills that meet at x = 12, each with fully rounded ends (radius 4 on a height of
            // 8).
            p.drawRoundedRect(QRectF(2, 8, 10, 8), 4, 4);
            p.drawRoundedRect(QRectF(12, 8, 10, 8), 4, 4);
            if (shape == PaintedIconShape::link) {
                p.drawLine(QPointF(8, 12), QPointF(16, 12));
            } else {
                // The 4-wide clear stroke erases a band across both pills. The 2-wide stroke drawn
                // next along the same line leaves 1 unit of gap on each side of the slash.
                p.setCompositionMode(QPainter::CompositionMode_Clear);
                p.setPen(QPen(Qt::black, 4));
                p.drawLine(QPointF(4, 3), QPointF(20, 21));
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
                p.setPen(pen);
                p.drawLine(QPointF(4, 3), QPointF(20, 21));
            }
            break;
        case PaintedIconShape::check:
            // Thicker than the default pen so the check reads as heavily as the filled shapes.
            p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(4, 12.5), QPointF(9.5, 18), QPointF(20, 6.5)}));
            break;
        case PaintedIconShape::warningTriangle: {
            QPainterPath triangle;
            triangle.moveTo(12, 2);
            triangle.lineTo(23, 21.5);
            triangle.lineTo(1, 21.5);
            triangle.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawPath(triangle);
            // The exclamation mark is erased from the filled triangle, so it shows whatever lies
            // under the icon, not a colour.
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.setBrush(Qt::black);
            p.drawRoundedRect(QRectF(11, 8.5, 2, 7), 1, 1);
            p.drawEllipse(QPointF(12, 18.2), 1.2, 1.2);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            break;
        }
        case PaintedIconShape::openInNew:
            // The box stops short at its top right (x 11 along the top, y 13 down the side),
            // leaving the corner open for the arrow.
            p.drawPolyline(
                QPolygonF({QPointF(11, 4), QPointF(4, 4), QPointF(4, 20), QPointF(20, 20), QPointF(20, 13)}));
            p.drawLine(QPointF(11, 13), QPointF(20, 4));
            p.drawPolyline(QPolygonF({QPointF(14, 4), QPointF(20, 4), QPointF(20, 10)}));
            break;
        case PaintedIconShape::medicalCross:
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawRoundedRect(QRectF(9, 3, 6, 18), 1.5, 1.5);
            p.drawRoundedRect(QRectF(3, 9, 18, 6), 1.5, 1.5);
            break;
        case PaintedIconShape::edit: {
            QPainterPath pencil;
            pencil.moveTo(4, 20);
            pencil.lineTo(5, 15.5);
            pencil.lineTo(15.5, 5);
            pencil.lineTo(19, 8.5);
            pencil.lineTo(8.5, 19);
            pencil.closeSubpath();
            p.drawPath(pencil);
            p.drawLine(QPointF(13, 7.5), QPointF(16.5, 11));
            break;
        }
        case PaintedIconShape::swapHorizontal:
            p.drawLine(QPointF(4, 8), QPointF(19, 8));
            p.drawPolyline(QPolygonF({QPointF(15, 4), QPointF(19, 8), QPointF(15, 12)}));
            p.drawLine(QPointF(5, 16), QPointF(20, 16));
            p.drawPolyline(QPolygonF({QPointF(9, 12), QPointF(5, 16), QPointF(9, 20)}));
            break;
        case PaintedIconShape::arrowForward:
            p.drawLine(QPointF(4, 12), QPointF(19, 12));
            p.drawPolyline(QPolygonF({QPointF(13, 6), QPointF(19, 12), QPointF(13, 18)}));
            break;
        case PaintedIconShape::undo: {
            QPainterPath hook;
            hook.moveTo(5, 10);
            hook.lineTo(15, 10);
            hook.cubicTo(22, 10, 22, 19, 15, 19);
            hook.lineTo(9, 19);
            p.drawPath(hook);
            p.drawPolyline(QPolygonF({QPointF(9, 5), QPointF(4, 10), QPointF(9, 15)}));
            break;
        }
        case PaintedIconShape::devices:
            p.drawRoundedRect(QRectF(2, 4, 15, 11), 1.5, 1.5);
            p.drawLine(QPointF(6, 19), QPointF(13, 19));
            // The phone hides the monitor's corner behind it.
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            // The cleared rectangle reaches exactly the outer edge of the phone's 2-unit stroke
            // (15 - 1 = 14, 8 - 1 = 7, 22 + 1 = 23, 20 + 1 = 21), so the monitor stops where the
            // phone begins.
            p.fillRect(QRectF(14, 7, 9, 14), Qt::black);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.drawRoundedRect(QRectF(15, 8, 7, 12), 1.5, 1.5);
            break;
        case PaintedIconShape::checkCircle:
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawEllipse(QPointF(12, 12), 10, 10);
            // The check is erased from the filled disc, leaving a transparent check inside it.
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(7, 12.5), QPointF(10.5, 16), QPointF(17, 9)}));
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            break;
        case PaintedIconShape::equalizer:
            // Flat caps so every bar ends exactly at y = 20, where round caps would reach 1.5
            // units further.
            p.setPen(QPen(color, 3, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(6, 20), QPointF(6, 11));
            p.drawLine(QPointF(12, 20), QPointF(12, 4));
            p.drawLine(QPointF(18, 20), QPointF(18, 14));
            break;
        case PaintedIconShape::expandMore:
            p.drawPolyline(QPolygonF({QPointF(6, 9), QPointF(12, 15), QPointF(18, 9)}));
            break;
        case PaintedIconShape::expandLess:
            p.drawPolyline(QPolygonF({QPointF(6, 15), QPointF(12, 9), QPointF(18, 15)}));
            break;
        case PaintedIconShape::addCircle:
            p.drawEllipse(QPointF(12, 12), 9, 9);
            p.drawLine(QPointF(12, 7.5), QPointF(12, 16.5));
            p.drawLine(QPointF(7.5, 12), QPointF(16.5, 12));
            break;
        case PaintedIconShape::power:
            // The ring leaves a gap of 60 degrees at the top, where the bar stands.
            p.drawArc(QRectF(4, 5, 16, 16), 120 * 16, 300 * 16);
            p.drawLine(QPointF(12, 2.5), QPointF(12, 11));
            break;
        case PaintedIconShape::bell:
        case PaintedIconShape::bellOutline: {
            QPainterPath bell;
            bell.moveTo(4, 18);
            bell.lineTo(20, 18);
            bell.lineTo(18, 15.5);
            bell.lineTo(18, 11);
            bell.cubicTo(18, 7.5, 15.5, 5, 12, 5);
            bell.cubicTo(8.5, 5, 6, 7.5, 6, 11);
            bell.lineTo(6, 15.5);
            bell.closeSubpath();
            // Both variants use the same path: the filled one drops the pen and fills it, the
            // outline keeps the default pen and no brush.
            if (shape == PaintedIconShape::bell) {
                p.setPen(Qt::NoPen);
                p.setBrush(color);
            }
            p.drawPath(bell);
            // The top knob and the clapper are filled in both variants.
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawEllipse(QPointF(12, 4), 1.5, 1.5);
            p.drawEllipse(QPointF(12, 20.5), 2.2, 2.2);
            break;
        }
        case PaintedIconShape::doneAll:
            // Two checks side by side. The second starts at (11.5,16), just short of the first's
            // stroke, so the two do not overlap.
            p.drawPolyline(QPolygonF({QPointF(2, 12.5), QPointF(7, 17.5), QPointF(17, 7)}));
            p.drawPolyline(QPolygonF({QPointF(11.5, 16), QPointF(13, 17.5), QPointF(23, 7)}));
            break;
        case PaintedIconShape::markRead:
            // An envelope whose lower right is left open (right side down to y 12, bottom to x 12)
            // for the small check drawn there.
            p.drawPolyline(QPolygonF({QPointF(20, 12), QPointF(20, 9), QPointF(12, 4), QPointF(4, 9),
                                      QPointF(4, 19), QPointF(12, 19)}));
            p.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(12, 14), QPointF(20, 9)}));
            p.drawPolyline(QPolygonF({QPointF(14.5, 18), QPointF(17, 20.5), QPointF(22, 15.5)}));
            break;
        case PaintedIconShape::message:
            // With no brush set, the closed polygon is only outlined; it closes back from (3,21)
            // to (3,4), forming the bubble's tail.
            p.drawPolygon(
                QPolygonF({QPointF(3, 4), QPointF(21, 4), QPointF(21, 17), QPointF(7, 17), QPointF(3, 21)}));
            p.drawLine(QPointF(7, 8.5), QPointF(17, 8.5));
            p.drawLine(QPointF(7, 12.5), QPointF(14, 12.5));
            break;
        case PaintedIconShape::search:
            p.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawEllipse(QPointF(10, 10), 6, 6);
            p.setPen(QPen(color, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
            break;
        case PaintedIconShape::volumeUp:
        case PaintedIconShape::volumeOff: {
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(7, 9), QPointF(12, 4.5), QPointF(12, 19.5),
                                     QPointF(7, 15), QPointF(3, 15)}));
            // After the filled speaker the default pen returns and the brush is cleared, so the
            // arcs and the cross are strokes only.
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            if (shape == PaintedIconShape::volumeUp) {
                // Both arcs span from -60° to +60° around three o'clock. Their centres are (13,12)
                // and (15,12), the outer one 14 units wide and 16 high.
                p.drawArc(QRectF(9, 8, 8, 8), -60 * 16, 120 * 16);
                p.drawArc(QRectF(8, 4, 14, 16), -60 * 16, 120 * 16);
            } else {
                p.drawLine(QPointF(15, 9), QPointF(21, 15));
                p.drawLine(QPointF(21, 9), QPointF(15, 15));
            }
            break;
        }
        case PaintedIconShape::tune:
            p.drawLine(QPointF(3, 6), QPointF(21, 6));
            p.drawLine(QPointF(3, 12), QPointF(21, 12));
            p.drawLine(QPointF(3, 18), QPointF(21, 18));
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            // The knobs are filled after the lines so they cover them, each centred on its line at
            // a different x: y 3 + 3 = 6, 9 + 3 = 12, 15 + 3 = 18.
            p.drawRoundedRect(QRectF(14, 3, 3.5, 6), 1, 1);
            p.drawRoundedRect(QRectF(6, 9, 3.5, 6), 1, 1);
            p.drawRoundedRect(QRectF(11, 15, 3.5, 6), 1, 1);
            break;
        case PaintedIconShape::close:
            p.drawLine(QPointF(6, 6), QPointF(18, 18));
            p.drawLine(QPointF(18, 6), QPointF(6, 18));
            break;
        case PaintedIconShape::download:
            p.drawLine(QPointF(12, 3), QPointF(12, 15));
            p.drawPolyline(QPolygonF({QPointF(7, 10), QPointF(12, 15), QPointF(17, 10)}));
            p.drawPolyline(QPolygonF({QPointF(4, 16), QPointF(4, 20), QPointF(20, 20), QPointF(20, 16)}));
            break;
        case PaintedIconShape::question: {
            QPainterPath hook;
            hook.moveTo(7.5, 8.5);
            // Two cubics form the hook: an arch from (7.5,8.5) over to (16.5,8.5), then an S-curve
            // down to the stem end at (12,15.5).
            hook.cubicTo(7.5, 2.5, 16.5, 2.5, 16.5, 8.5);
            hook.cubicTo(16.5, 12, 12, 12, 12, 15.5);
            p.drawPath(hook);
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawEllipse(QPointF(12, 20), 1.6, 1.6);
            break;
        }
    }
}

}  // namespace

QPixmap paintedIcon(PaintedIconShape shape, double size, const QColor& color, double devicePixelRatio) {
    // A ratio of zero or less falls back to the value screensPixelRatio gives.
    if (devicePixelRatio <= 0) devicePixelRatio = screensPixelRatio();
    // At least one pixel: size 20 at ratio 1.5 gives 30, and size 0 gives 1.
    const int side = std::max(1, static_cast<int>(std::ceil(size * devicePixelRatio)));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A side of 30 scales by 1.25, so the grid's 24 units fill all 30 pixels. The scale uses the
    // rounded side, so the grid always fills the whole pixmap.
    painter.scale(side / 24.0, side / 24.0);
    drawShape(painter, shape, color);
    // The painter is ended before the pixmap is changed and returned, so all drawing is finished
    // in it.
    painter.end();
    // Set after painting, which was done in device pixels; the pixmap then reports a logical size
    // of side / ratio, 30 / 1.5 = 20.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
