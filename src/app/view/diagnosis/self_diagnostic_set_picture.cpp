/*
 * Draws the transmitter picture centred in a full-width, fixed-height widget and paints the chosen
 * overlay over it. applyScale loads the picture at the present scale and sets the height, and
 * pictureRect places the picture. paintEvent draws the picture, then the search icon or the lens
 * in the primary colour. With the searching overlay, a child indicator is used instead, and
 * resizeEvent centres it over the picture's column. Changes of the primary colour or of the scale
 * trigger a repaint.
 */
#include "view/diagnosis/self_diagnostic_set_picture.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/painted_icon.h"
#include "view/diagnosis/searching_indicator.h"
#include "view_model/my_color_primary_notifier.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPictureWidth = 240;

// The notifier's state is an ARGB value, and paintEvent reads it again each time it runs.
[[nodiscard]] QColor primary() {
    return QColor::fromRgba(myColorPrimaryProvider().state());
}

}  // namespace

SelfDiagnosticSetPicture::SelfDiagnosticSetPicture(Overlay overlay, QWidget* parent)
    : QWidget(parent), overlay_(overlay) {
    // Only the searching overlay owns a child indicator. For the other overlays indicator_ stays
    // null and their drawing is done in paintEvent.
    if (overlay_ == Overlay::searching) indicator_ = new SearchingIndicator(wMax(80), this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    applyScale();
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { update(); });
    connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] { applyScale(); });
}

void SelfDiagnosticSetPicture::applyScale() {
    picture_ =
        AssetImages::a038SettingsQ50TxRx.pixmap(wMax(kPictureWidth), std::nullopt, devicePixelRatioF());
    // The height is in logical pixels: a pixmap 480 device pixels tall at a ratio of 2 gives 240,
    // and any fraction is rounded up.
    int height = static_cast<int>(std::ceil(picture_.height() / picture_.devicePixelRatio()));
    if (indicator_ != nullptr) height = std::max(height, indicator_->height());
    // The lens and its handle reach beyond the picture.
    if (overlay_ == Overlay::lens) height += wMaxPx(70);
    setFixedHeight(height);
    update();
}

QRectF SelfDiagnosticSetPicture::pictureRect() const {
    const QSizeF size = picture_.deviceIndependentSize();
    // With the lens, the picture sits a fixed design distance from the top, so the extra height
    // falls below it for the handle. Otherwise the picture is centred vertically.
    const double top = overlay_ == Overlay::lens ? wMax(20) : (height() - size.height()) / 2.0;
    return {(width() - size.width()) / 2.0, top, size.width(), size.height()};
}

void SelfDiagnosticSetPicture::resizeEvent(QResizeEvent*) {
    if (indicator_)
        indicator_->setGeometry((width() - wMaxPx(kPictureWidth)) / 2, (height() - indicator_->height()) / 2,
                                wMaxPx(kPictureWidth), indicator_->height());
}

void SelfDiagnosticSetPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF picture = pictureRect();
    painter.drawPixmap(picture, picture_, QRectF(picture_.rect()));
    if (overlay_ == Overlay::search) {
        const double side = wMax(96);
        const QPixmap icon = paintedIcon(PaintedIconShape::search, side, primary(), devicePixelRatioF());
        painter.drawPixmap(QRectF(picture.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), icon,
                           QRectF(icon.rect()));
    } else if (overlay_ == Overlay::lens) {
        // A round glass over the set, tinted in the primary colour, with its handle to the lower right.
        const double radius = std::min(picture.height() / 2.0 + wMax(14), picture.width() * 0.42);
        const QPointF centre = picture.center();
        QColor glass = primary();
        glass.setAlphaF(0.16);
        painter.setBrush(glass);
        painter.setPen(QPen(QColor(255, 255, 255, 220), wMax(6)));
        painter.drawEllipse(centre, radius, radius);
        const double handleStart = radius + wMax(3);
        const double handleEnd = radius + wMax(46);
        // Each handle end is (d, d) scaled by √0.5, which puts it d from the centre along the 45°
        // diagonal. Starting 3 past the radius leaves a gap at the rim.
        const double diagonal = std::sqrt(0.5);
        painter.setPen(QPen(QColor(255, 255, 255, 220), wMax(14), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(handleStart, handleStart) * diagonal,
                         centre + QPointF(handleEnd, handleEnd) * diagonal);
    }
}
