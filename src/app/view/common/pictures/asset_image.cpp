/*
 * Resolves asset names to SVG resources, renders them into images at a requested size and pixel
 * ratio, and keeps both renders and natural sizes in a cache held by the application context.
 * image and naturalSize look in the cache first and parse or render the SVG only on a miss; before
 * the context exists they work uncached. Besides QCache's own cost limit, the cache keeps a short
 * list of recent keys per drawing and drops the oldest beyond it.
 */
#include "view/common/pictures/asset_image.h"

#include "app_context.h"
#include "core/logger.h"
#include "view/common/layout/screen_scaling.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

QString AssetImage::resourcePath(const QString& assetName) {
    // "images/name.png" and even "images/name.png.png" are drawn from "images/name.svg".
    QString base = assetName;
    while (base.endsWith(QLatin1String(".png")) || base.endsWith(QLatin1String(".svg"))) base.chop(4);
    // Only the ":/" resources are searched; a name with no matching drawing gives an empty string.
    const QString svg = QStringLiteral(":/") + base + QStringLiteral(".svg");
    if (QFile::exists(svg)) return svg;
    return {};
}

AssetImageCache& AssetImageCache::instance() {
    return AppContext::current().single<AssetImageCache>();
}

std::optional<QImage> AssetImageCache::find(const QString& drawing, const QString& key) {
    const QImage* found = images_.object(key);
    if (found == nullptr) return std::nullopt;
    // operator[] makes an empty list the first time a drawing is seen.
    QStringList& sizes = sizesOf_[drawing];
    // Moving the key to the front marks it as the size used last.
    if (sizes.removeOne(key)) sizes.prepend(key);
    return *found;
}

void AssetImageCache::store(const QString& drawing, const QString& key, const QImage& image) {
    // Cost is in kilobytes, at least 1: a 10x10 ARGB image of 400 bytes still counts as 1.
    const auto kilobytes = static_cast<int>(std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    // One picture larger than the whole cache is drawn but not kept.
    if (kilobytes > kMaxKilobytes) return;
    // QCache takes the new image and may drop its least recently used entries to stay within
    // kMaxKilobytes.
    images_.insert(key, new QImage(image), kilobytes);
    QStringList& sizes = sizesOf_[drawing];
    sizes.removeOne(key);
    sizes.prepend(key);
    while (sizes.size() > kSizesPerDrawing) images_.remove(sizes.takeLast());
}

std::optional<QSize> AssetImageCache::naturalSize(const QString& path) const {
    const auto found = naturalSizes_.constFind(path);
    if (found == naturalSizes_.constEnd()) return std::nullopt;
    return *found;
}

namespace {

// Pictures drawn before the application context exists are simply not kept.
AssetImageCache* assetImageCache() {
    return AppContext::exists() ? &AssetImageCache::instance() : nullptr;
}

}  // namespace

QSize AssetImage::naturalSize(const QString& assetName) {
    const QString path = resourcePath(assetName);
    if (path.isEmpty()) return {};
    AssetImageCache* cache = assetImageCache();
    if (cache != nullptr) {
        if (const auto known = cache->naturalSize(path)) return *known;
    }
    QSvgRenderer renderer(path);
    const QSize size = renderer.defaultSize();
    // Whatever the renderer reports is kept, an empty size from an unreadable drawing included, so
    // each drawing is parsed at most once.
    if (cache != nullptr) cache->storeNaturalSize(path, size);
    return size;
}

QImage AssetImage::image(const QString& assetName, QSize size, double devicePixelRatio) {
    const QString path = resourcePath(assetName);
    // A zero or negative size gives a null image quietly; only a missing asset is logged.
    if (path.isEmpty() || size.isEmpty()) {
        if (path.isEmpty()) logger().warning(QStringLiteral("Missing image asset: ") + assetName);
        return {};
    }
    if (devicePixelRatio <= 0) devicePixelRatio = screensPixelRatio();
    // Size 24x24 at ratio 1.5 renders 36x36 device pixels.
    const QSize pixels(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    // The ratio is part of the key, so equal pixel sizes at different ratios stay separate
    // entries.
    const QString key = QStringLiteral("%1|%2x%3|%4")
                            .arg(path)
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(devicePixelRatio);
    AssetImageCache* cache = assetImageCache();
    if (cache != nullptr) {
        if (auto cached = cache->find(path, key)) return *cached;
    }
    QSvgRenderer renderer(path);
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    // Starting from transparent leaves every place the drawing does not cover transparent.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    renderer.render(&painter);
    painter.end();
    // With the ratio set, the image paints at its logical size.
    result.setDevicePixelRatio(devicePixelRatio);
    if (cache != nullptr) cache->store(path, key, result);
    return result;
}

QPixmap AssetImage::pixmap(const QString& assetName, QSize size, double devicePixelRatio) {
    return QPixmap::fromImage(image(assetName, size, devicePixelRatio));
}
