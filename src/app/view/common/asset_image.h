#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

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
// The least recently used go first once kMaxKilobytes is reached.
class AssetImageCache {
public:
    static constexpr int kMaxKilobytes = 24 * 1024;

    AssetImageCache() : images_(kMaxKilobytes) {}
    static AssetImageCache& instance();

    [[nodiscard]] std::optional<QImage> find(const QString& key) const;
    void store(const QString& key, const QImage& image);
    [[nodiscard]] std::optional<QSize> naturalSize(const QString& path) const;
    void storeNaturalSize(const QString& path, QSize size) { naturalSizes_.insert(path, size); }
    [[nodiscard]] int imageCount() const { return images_.count(); }

private:
    QCache<QString, QImage> images_;
    QHash<QString, QSize> naturalSizes_;
};
