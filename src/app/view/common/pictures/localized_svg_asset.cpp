/*
 * Loads SVG assets, puts XML-escaped texts in place of their placeholders, and keeps each finished
 * source in the cache of the current AppContext, keyed by asset and replacements. The widget first
 * takes any cached source for its key. It then rereads the file through loadAndReplace, which
 * stores the cache entry again. A failed read leaves the held bytes as they were. Size hint and
 * paint each parse the held bytes with a fresh QSvgRenderer, and the height follows the width by
 * the drawing's own aspect ratio.
 */
#include "view/common/pictures/localized_svg_asset.h"

#include "app_context.h"
#include "core/logger.h"
#include "view/common/pictures/asset_image.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

SvgCache& SvgCache::instance() {
    return AppContext::current().single<SvgCache>();
}

std::optional<QByteArray> SvgCache::find(const QString& key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

namespace {

// Order is ignored but count is not: [(a,1),(b,2)] equals [(b,2),(a,1)], while a pair given twice
// differs from the same pair once. The sorts work on copies.
bool sameEntries(const SvgReplacements& a, const SvgReplacements& b) {
    auto sortedA = a;
    auto sortedB = b;
    std::sort(sortedA.begin(), sortedA.end());
    std::sort(sortedB.begin(), sortedB.end());
    return sortedA == sortedB;
}

// The asset's file: a resource path as given, else the drawing the asset name stands for.
QString sourceOf(const QString& asset) {
    // A path starting with ':' or naming an existing file is used as given. Then the resource root
    // is tried, and last the path AssetImage gives for the name.
    if (asset.startsWith(QLatin1Char(':')) || QFile::exists(asset)) return asset;
    const QString resource = QStringLiteral(":/") + asset;
    if (QFile::exists(resource)) return resource;
    return AssetImage::resourcePath(asset);
}

}  // namespace

LocalizedSvgAsset::LocalizedSvgAsset(QString asset, SvgReplacements replacements, std::optional<double> width,
                                     QWidget* parent)
    : QWidget(parent), asset_(std::move(asset)), replacements_(std::move(replacements)), width_(width) {
    // A cached source shows at once and stays even if the file read in load then fails.
    bytes_ = SvgCache::instance().find(makeCacheKey(asset_, replacements_));
    load();
}

void LocalizedSvgAsset::setAsset(const QString& asset, const SvgReplacements& replacements) {
    if (asset == asset_ && sameEntries(replacements, replacements_)) return;
    asset_ = asset;
    replacements_ = replacements;
    // Consults the cache only when nothing is held yet; otherwise the current picture is kept
    // until load replaces it.
    if (!bytes_) bytes_ = SvgCache::instance().find(makeCacheKey(asset_, replacements_));
    load();
}

void LocalizedSvgAsset::setWidth(double width) {
    if (width_ == width) return;
    width_ = width;
    updateGeometry();
    update();
}

QString LocalizedSvgAsset::makeCacheKey(const QString& asset, const SvgReplacements& replacements) {
    auto sorted = replacements;
    // Stable, by placeholder only, so equal placeholders keep their order. Asset "a.svg" with
    // [("__MIC__","Mic"),("__GAME__","Chess")] gives "a.svg::__GAME__=Chess|__MIC__=Mic".
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList parts;
    for (const auto& [placeholder, text] : sorted) parts << placeholder + QLatin1Char('=') + text;
    return asset + QStringLiteral("::") + parts.join(QLatin1Char('|'));
}

QString LocalizedSvgAsset::escapeXml(const QString& text) {
    QString escaped = text;
    // The ampersand first, so the entities written next are not escaped again.
    escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    escaped.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return escaped;
}

std::optional<QByteArray> LocalizedSvgAsset::loadAndReplace(const QString& asset,
                                                            const SvgReplacements& replacements) {
    QFile file(sourceOf(asset));
    // An empty name, when the lookup found nothing, is refused before open is tried.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        logger().warning(QStringLiteral("Cannot read the SVG asset ") + asset);
        return std::nullopt;
    }
    QString source = QString::fromUtf8(file.readAll());
    for (const auto& [placeholder, text] : replacements) {
        // Replacements run in list order on the text as already changed, so a later placeholder
        // can match text an earlier one inserted. Empty placeholders are skipped.
        if (!placeholder.isEmpty()) source.replace(placeholder, escapeXml(text));
    }
    const QByteArray bytes = source.toUtf8();
    // Stored under the same key the constructor and setAsset look up, whatever order the
    // replacements came in.
    SvgCache::instance().store(makeCacheKey(asset, replacements), bytes);
    return bytes;
}

void LocalizedSvgAsset::load() {
    // A failed load keeps the last good picture.
    if (auto loaded = loadAndReplace(asset_, replacements_)) bytes_ = std::move(loaded);
    updateGeometry();
    update();
}

QSize LocalizedSvgAsset::sizeHint() const {
    // Without a picture only the requested width is known, rounded up, with zero height.
    if (!bytes_) return width_ ? QSize(static_cast<int>(std::ceil(*width_)), 0) : QSize(0, 0);
    QSvgRenderer renderer(*bytes_);
    const QSizeF natural = renderer.defaultSize();
    if (natural.isEmpty()) return {0, 0};
    const double w = width_.value_or(natural.width());
    // Rounded up in both directions: a 200×100 drawing at width 150.5 gives 151×76, since 150.5 ×
    // 100 / 200 = 75.25.
    return {static_cast<int>(std::ceil(w)),
            static_cast<int>(std::ceil(w * natural.height() / natural.width()))};
}

void LocalizedSvgAsset::paintEvent(QPaintEvent*) {
    if (!bytes_) return;
    QSvgRenderer renderer(*bytes_);
    if (!renderer.isValid()) return;
    QPainter painter(this);
    const QSize hint = sizeHint();
    // Drawn from the top-left corner at the hinted size, not the widget's size, so a larger widget
    // leaves the rest unpainted.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(hint)));
}
