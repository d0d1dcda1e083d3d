/*
 * Maps volume and battery levels to icon asset paths by threshold. It wraps the chosen asset in a
 * fixed-size label whose pixmap is rendered at the parent's pixel ratio. Sizes come from wMaxPx
 * when the label is made; the label keeps that size and pixmap afterwards.
 */
#include "view/common/pictures/zeb_widget.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/asset_image.h"

#include <QLabel>

QString ZebWidget::volumeIconAsset(int level) {
    if (level >= 11) return AssetImages::a014008VolumeIcon3.path();
    if (level >= 6) return AssetImages::a014008VolumeIcon2.path();
    if (level >= 1) return AssetImages::a014008VolumeIcon1.path();
    return AssetImages::a014008VolumeIconNon.path();
}

QString ZebWidget::batteryIconAsset(int level) {
    // The thresholds are tested from the top down: 71 takes the first branch, 70 the second, 20
    // the third.
    if (level == 255 || level > 70) return AssetImages::a018012BatteryPowered100percent.path();
    if (level >= 21) return AssetImages::a019012BatteryPowered70percent.path();
    if (level >= 6) return AssetImages::a020012BatteryPowered20percent.path();
    return AssetImages::a021012BatteryPowered5percent.path();
}

namespace {

QLabel* iconLabel(const QString& asset, QSize size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedSize(size);
    // Without a parent the pixmap is drawn at ratio 1. The asset path becomes the object name, so
    // the chosen icon can be found by name.
    const double ratio = parent != nullptr ? parent->devicePixelRatioF() : 1.0;
    label->setPixmap(AssetImage::pixmap(asset, size, ratio));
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
