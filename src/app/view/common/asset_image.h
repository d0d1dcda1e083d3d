#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// The application's pictures are our own vector drawings; an asset keeps the name screens know it by
// ("images/018_012_battery_powered_100percent.png") and is drawn at any size without blurring.
class AssetImage {
public:
    // The resource that holds the drawing of `assetName`, or empty when there is none.
    [[nodiscard]] static QString resourcePath(const QString& assetName);
    [[nodiscard]] static bool exists(const QString& assetName) { return !resourcePath(assetName).isEmpty(); }
    // The drawing's own size in logical pixels (empty when the asset is missing).
    [[nodiscard]] static QSize naturalSize(const QString& assetName);
    // Renders the asset into `size` device-independent pixels at `devicePixelRatio`; a missing asset
    // gives a null image and a log line.
    [[nodiscard]] static QImage image(const QString& assetName, QSize size, double devicePixelRatio = 1.0);
    [[nodiscard]] static QPixmap pixmap(const QString& assetName, QSize size, double devicePixelRatio = 1.0);
};
