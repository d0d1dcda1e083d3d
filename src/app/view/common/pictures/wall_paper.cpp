/*
 * Paints a theme's wallpaper behind a page, in a widget that lets mouse events through. paintEvent
 * checks isShown on the held record, picks the theme's picture with wallpaperFor, places it with
 * imageRect and draws it scaled into that rectangle, clipped to the widget. setRecord swaps the
 * record and schedules a repaint. The static helpers need no widget, so the placement can be
 * computed for any window size.
 */
#include "view/common/pictures/wall_paper.h"

#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/asset_image.h"

#include <QPainter>

WallPaper::WallPaper(TavrionModel record, QWidget* parent) : QWidget(parent), record_(std::move(record)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WallPaper::setRecord(TavrionModel record) {
    record_ = std::move(record);
    update();
}

// Every theme but cn anchors its picture at the top left. The return after the switch handles a
// value that matches no case.
std::optional<WallpaperConfig> WallPaper::wallpaperFor(AppTheme theme) {
    const Qt::Alignment topLeft = Qt::AlignTop | Qt::AlignLeft;
    switch (theme) {
        case AppTheme::normal:
            return std::nullopt;
        case AppTheme::mv_0:
            return WallpaperConfig{AssetImages::a802004WallpaperTeal.path(), topLeft, 0xFF144C4A};
        case AppTheme::mv_1:
            return WallpaperConfig{AssetImages::a802001WallpaperBlue.path(), topLeft, 0xFF1D3656};
        case AppTheme::mv_2:
            return WallpaperConfig{AssetImages::a802002WallpapaerGreen.path(), topLeft, 0xFF315125};
        case AppTheme::mv_3:
            return WallpaperConfig{AssetImages::a802003WallpaperRed.path(), topLeft, 0xFF512B2A};
        case AppTheme::cn:
            return WallpaperConfig{AssetImages::a901001CnWallpaper.path(), Qt::AlignBottom | Qt::AlignHCenter,
                                   0xFF65625F};
    }
    return std::nullopt;
}

bool WallPaper::isShown(const TavrionModel& record) {
    return record.neckspeakerConnected() && record.transmitterConnectionState() == ZebConnectionState::ready;
}

ImageFitSettings WallPaper::calculateImageFitSettings(QSizeF window) {
    // A 1600×900 window gives 1.78, at least 4/3, so the picture takes the window's width;
    // 1000×1000 fits to height. A zero height also fits to height, so nothing divides by zero.
    if (window.height() > 0 && window.width() / window.height() >= 4.0 / 3.0) {
        return {window.width(), std::nullopt, ImageFitSettings::Fit::fitWidth};
    }
    return {std::nullopt, window.height(), ImageFitSettings::Fit::fitHeight};
}

QRectF WallPaper::imageRect(const WallpaperConfig& wallpaper, QSizeF window) {
    const QSize natural = AssetImage::naturalSize(wallpaper.asset);
    // An asset with no known size gives an empty rectangle, which paintEvent skips.
    if (natural.isEmpty()) return {};
    const ImageFitSettings fit = calculateImageFitSettings(window);
    QSizeF size;
    if (fit.fit == ImageFitSettings::Fit::fitWidth) {
        size = QSizeF(*fit.width, *fit.width * natural.height() / natural.width());
    } else {
        size = QSizeF(*fit.height * natural.width() / natural.height(), *fit.height);
    }
    double x = 0;
    double y = 0;
    // Only horizontal centring and bottom anchoring move the picture; any other alignment leaves
    // it at the top left. Example: a 1000×1000 window fits a 2000×1000 picture to height, so size
    // is 2000×1000 and centring gives x = (1000 − 2000) / 2 = −500; the overflow is clipped in
    // paintEvent.
    if (wallpaper.alignment & Qt::AlignHCenter) x = (window.width() - size.width()) / 2;
    if (wallpaper.alignment & Qt::AlignBottom) y = window.height() - size.height();
    return {QPointF(x, y), size};
}

void WallPaper::paintEvent(QPaintEvent*) {
    if (!isShown(record_)) return;
    const std::optional<WallpaperConfig> wallpaper = wallpaperFor(getCurrentTheme(record_));
    if (!wallpaper) return;
    const QRectF target = imageRect(*wallpaper, QSizeF(size()));
    if (target.isEmpty()) return;
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.drawImage(target,
                      AssetImage::image(wallpaper->asset, target.size().toSize(), devicePixelRatioF()));
}
