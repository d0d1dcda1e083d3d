/*
 * Blurs a pixmap by rendering it through a blur effect in a throwaway scene, keeping its pixel
 * size and pixel ratio.
 */
#include "view/common/blurred_picture.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

QPixmap blurredPicture(const QPixmap& source) {
    // A null pixmap is returned unchanged.
    if (source.isNull()) return source;
    QGraphicsScene scene;
    auto* item = new QGraphicsPixmapItem(source);
    auto* blur = new QGraphicsBlurEffect;
    // The effect's radius is about three sigmas.
    blur->setBlurRadius(3);
    blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
    item->setGraphicsEffect(blur);
    // The scene owns the item and the item owns the effect, so both go with the scene.
    scene.addItem(item);
    QPixmap result(source.size());
    result.setDevicePixelRatio(source.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The source rectangle is in logical units: a picture 200 pixels wide at ratio 2 covers 100.
    scene.render(&painter, QRectF(),
                 QRectF(QPointF(0, 0), QSizeF(source.size()) / source.devicePixelRatio()));
    return result;
}
