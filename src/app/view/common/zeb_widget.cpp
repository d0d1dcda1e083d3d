/*
 * Maps volume and battery levels to icon asset paths and builds fixed-size labels that show those
 * icons at the parent's pixel ratio.
 */
#include "view/common/zeb_widget.h"

#include "view/common/asset_image.h"
#include "view/common/screen_scaling.h"

#include <QLabel>

// Level 0 or below gives the no-volume icon, 1 to 5 the first, 6 to 10 the second, 11 and above
// the third.
QString ZebWidget::volumeIconAsset(int level) {
    if (level >= 11) return QStringLiteral("images/014_008_volume_icon_3.png");
    if (level >= 6) return QStringLiteral("images/014_008_volume_icon_2.png");
    if (level >= 1) return QStringLiteral("images/014_008_volume_icon_1.png");
    return QStringLiteral("images/014_008_volume_icon_non.png");
}

QString ZebWidget::batteryIconAsset(int level) {
    // 255 and anything above 70 show full; 21 to 70, 6 to 20, and 5 or less (negatives included)
    // pick the lower icons.
    if (level == 255 || level > 70) return QStringLiteral("images/018_012_battery_powered_100percent.png");
    if (level >= 21) return QStringLiteral("images/019_012_battery_powered_70percent.png");
    if (level >= 6) return QStringLiteral("images/020_012_battery_powered_20percent.png");
    return QStringLiteral("images/021_012_battery_powered_5percent.png");
}

namespace {

QLabel* iconLabel(const QString& asset, QSize size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedSize(size);
    // Without a parent the pixmap is rendered at ratio 1.
    const double ratio = parent != nullptr ? parent->devicePixelRatioF() : 1.0;
    label->setPixmap(AssetImage::pixmap(asset, size, ratio));
    // The asset path doubles as the object name, so the icon a label shows can be read back from
    // it.
    label->setObjectName(asset);
    return label;
}

}  // namespace

QLabel* ZebWidget::volumeIconImage(int level, QWidget* parent) {
    return iconLabel(volumeIconAsset(level), QSize(wMaxPx(24), wMaxPx(24)), parent);
}

QLabel* ZebWidget::batteryIconImage(int level, QWidget* parent) {
    return iconLabel(batteryIconAsset(level), QSize(wMaxPx(24), wMaxPx(43)), parent);
}
