#include "view/common/pictures/direct_paint_target.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

DirectPaintTarget DirectPaintTarget::find(QPainter& painter, const QRectF& logicalArea) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.hasClipping()) return {};
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    auto* picture = static_cast<QImage*>(device);
    if (picture->format() != QImage::Format_RGB32) return {};
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale) return {};
    const QRect area = transform.mapRect(logicalArea).toAlignedRect();
    if (area.isEmpty() || !picture->rect().contains(area)) return {};
    // A widget's paint may change only the region its window is repainting, in device pixels; outside
    // one (a picture painted on its own) nothing says what else lies there.
    const QRegion allowed = engine->systemClip();
    if (allowed.isEmpty() || !QRegion(area).subtracted(allowed).isEmpty()) return {};
    return {picture, area};
}
