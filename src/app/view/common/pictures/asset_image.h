#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The application's pictures are our own vector drawings; an asset keeps the name screens know it by
// ("images/018_012_battery_powered_100percent.png") and is drawn at any size without blurring.
class AssetImage {
public:
    // The resource that holds the drawing of `assetName`, or empty when there is none.
    [[nodiscard]] static QString resourcePath(const QString& assetName);
    [[nodiscard]] static bool exists(const QString& assetName) { return !resourcePath(assetName).isEmpty(); }
    // The drawing's own size in logical pixels (empty when the asset is missing).
    [[nodiscard]] static QSize naturalSize(const QString& assetName);
    // Renders the asset into `size` device-independent pixels at `devicePixelRatio` (0: at the densest
    // screen's, `screensPixelRatio`); a missing asset gives a null image and a log line.
    [[nodiscard]] static QImage image(const QString& assetName, QSize size, double devicePixelRatio = 0);
    [[nodiscard]] static QPixmap pixmap(const QString& assetName, QSize size, double devicePixelRatio = 0);
};

// The drawings already rendered, by asset and pixel size. Pages paint their pictures on every frame of
// an animation above them, and parsing and rendering an SVG each time cost a core a quarter of its time.
// Of each drawing only the few sizes used last are kept: a drag of the window's edge renders a page's
// pictures at every size it passes, and none of those sizes comes back. The least recently used go
// first once kMaxKilobytes is reached.
class AssetImageCache {
public:
    static constexpr int kMaxKilobytes = 24 * 1024;
    // Sizes kept of one drawing: enough for a drawing shown at a few sizes at once on one page.
    static constexpr int kSizesPerDrawing = 3;

    AssetImageCache() : images_(kMaxKilobytes) {}
    static AssetImageCache& instance();

    // The rendering of `drawing` under `key` (its pixel size), which then counts as used last.
    [[nodiscard]] std::optional<QImage> find(const QString& drawing, const QString& key);
    void store(const QString& drawing, const QString& key, const QImage& image);
    [[nodiscard]] std::optional<QSize> naturalSize(const QString& path) const;
    void storeNaturalSize(const QString& path, QSize size) { naturalSizes_.insert(path, size); }
    [[nodiscard]] int imageCount() const { return images_.count(); }
    [[nodiscard]] int kilobytes() const { return static_cast<int>(images_.totalCost()); }

private:
    QCache<QString, QImage> images_;
    // The keys stored of each drawing, used last first.
    QHash<QString, QStringList> sizesOf_;
    QHash<QString, QSize> naturalSizes_;
};
