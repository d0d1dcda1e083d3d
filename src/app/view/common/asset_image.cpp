/*
 * Turns an asset name into an SVG resource and renders it at a requested logical size and pixel
 * ratio; each call here parses the drawing again.
 */
#include "view/common/asset_image.h"

#include "core/logger.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

QString AssetImage::resourcePath(const QString& assetName) {
    // "images/name.png" and even "images/name.png.png" are drawn from "images/name.svg".
    QString base = assetName;
    while (base.endsWith(QLatin1String(".png")) || base.endsWith(QLatin1String(".svg"))) base.chop(4);
    const QString svg = QStringLiteral(":/") + base + QStringLiteral(".svg");
    if (QFile::exists(svg)) return svg;
    return {};
}

QSize AssetImage::naturalSize(const QString& assetName) {
    const QString path = resourcePath(assetName);
    if (path.isEmpty()) return {};
    QSvgRenderer renderer(path);
    return renderer.defaultSize();
}

QImage AssetImage::image(const QString& assetName, QSize size, double devicePixelRatio) {
    const QString path = resourcePath(assetName);
    // An empty size gives a null image without a log line; only a missing drawing is logged.
    if (path.isEmpty() || size.isEmpty()) {
        if (path.isEmpty()) logger().warning(QStringLiteral("Missing image asset: ") + assetName);
        return {};
    }
    QSvgRenderer renderer(path);
    // The pixel size is rounded up: 15 by 15 at ratio 1.25 gives 19 by 19 pixels.
    QImage result(QSize(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                        static_cast<int>(std::ceil(size.height() * devicePixelRatio))),
                  QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // Without a target rectangle, the drawing is stretched to fill the whole image.
    renderer.render(&painter);
    painter.end();
    // The ratio makes the image draw at `size` logical pixels.
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

QPixmap AssetImage::pixmap(const QString& assetName, QSize size, double devicePixelRatio) {
    return QPixmap::fromImage(image(assetName, size, devicePixelRatio));
}
