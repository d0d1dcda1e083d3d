/*
 * Paints an asset picture in the rect that pictureRect chooses, from a cached pixmap that is
 * rendered again only when the drawn size or the device pixel ratio changes.
 */
#include "view/custom_eq/eq_graph_background.h"

#include "view/common/pictures/asset_image.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

EqGraphBackground::EqGraphBackground(QString asset, Fit fit, QWidget* parent)
    : QWidget(parent), asset_(std::move(asset)), fit_(fit) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRectF EqGraphBackground::pictureRect() const {
    const QRectF box(rect());
    if (fit_ == Fit::stretch) return box;
    const QSizeF natural(AssetImage::naturalSize(asset_));
    // With no natural size or an empty box there is no ratio to take, so the picture falls back to
    // the box.
    if (natural.isEmpty() || box.isEmpty()) return box;
    // The larger ratio makes the picture fill both sides; e.g. a 200x100 box over a 100x100
    // picture gives scale 2, a centred 200x200 rect, and 50 cut off at the top and the bottom.
    const double scale = std::max(box.width() / natural.width(), box.height() / natural.height());
    QRectF place(QPointF(0, 0), natural * scale);
    place.moveCenter(box.center());
    return place;
}

void EqGraphBackground::paintEvent(QPaintEvent*) {
    const QRectF place = pictureRect();
    const QSize size(static_cast<int>(std::ceil(place.width())), static_cast<int>(std::ceil(place.height())));
    const double ratio = devicePixelRatioF();
    if (cached_.isNull() || cached_.deviceIndependentSize().toSize() != size ||
        cached_.devicePixelRatio() != ratio)
        cached_ = AssetImage::pixmap(asset_, size, ratio);
    QPainter painter(this);
    // Keeps the overflow of a covering picture inside the widget.
    painter.setClipRect(rect());
    painter.drawPixmap(place.topLeft(), cached_);
}
