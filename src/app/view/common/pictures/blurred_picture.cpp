/*
 * Blurs a pixmap by rendering it through a graphics scene with a blur effect, and paints veils
 * from that picture. A veil is a dark base, then the picture, then a translucent black dim. The
 * base and picture are drawn only when a picture exists, so only then is every pixel of the veil
 * covered. markVeilOpaque sets the widget's opaque-paint flag on that same condition.
 */
#include "view/common/pictures/blurred_picture.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QWidget>

QPixmap blurredPicture(const QPixmap& source) {
    if (source.isNull()) return source;
    QGraphicsScene scene;
    auto* item = new QGraphicsPixmapItem(source);
    auto* blur = new QGraphicsBlurEffect;
    // The effect's radius is about three sigmas.
    blur->setBlurRadius(3);
    blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item->setGraphicsEffect(blur);
    scene.addItem(item);
    // The result is sized in device pixels, but the render target below is the source's logical
    // size: a 200×100 pixmap at ratio 2 gives a 100×50 target, which the ratio-2 painter spreads
    // over all 200×100 pixels.
    QPixmap result(source.size());
    result.setDevicePixelRatio(source.devicePixelRatio());
    // Starts transparent, so any pixel the blurred item leaves undrawn stays empty rather than
    // holding uninitialised data.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    scene.render(&painter, QRectF(),
                 QRectF(QPointF(0, 0), QSizeF(source.size()) / source.devicePixelRatio()));
    return result;
}

void paintVeil(QPainter& painter, const QRect& rect, const QPixmap& picture) {
    if (!picture.isNull()) {
        // The blur thins the picture's edges; the window's own dark shows there.
        painter.fillRect(rect, QColor::fromRgba(0xFF191919));
        painter.drawPixmap(rect, picture);
    }
    // Drawn with or without a picture: black at 26 of 255, about a tenth, over whatever lies under
    // the rect.
    painter.fillRect(rect, QColor(0, 0, 0, 26));
}

void markVeilOpaque(QWidget& veil, const QPixmap& picture) {
    veil.setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull());
}
