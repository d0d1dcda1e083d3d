#include "view/common/pictures/blurred_beneath.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// The binomial 1 4 6 4 1 (in 16ths) each way: its variance is 1, a Gaussian of sigma 1 to the eye.
constexpr int kRadius = 2;
constexpr int kTaps = 2 * kRadius + 1;

// Two channels of a pixel in two 16-bit lanes (blue and red, then green and alpha): two passes of 16ths
// add up to at most 255 x 256.
constexpr quint32 kLanes = 0x00FF00FF;

quint32 binomial(quint32 a, quint32 b, quint32 c, quint32 d, quint32 e) {
    return a + e + ((b + d) << 2) + (c << 2) + (c << 1);
}

// The window's own dark, under whatever the widgets below leave unpainted.
constexpr QRgb kWindowDark = 0xFF191919;
// Black at 10 %.
const QColor kDim(0, 0, 0, 26);

// Draws `part` (in `widget`'s coordinates) where `widget`'s origin lies at `origin` of `painter`.
void drawPart(QImage& target, QWidget& widget, const QRegion& part, const QPoint& origin,
              QWidget::RenderFlags flags) {
    const QRegion inside = part & widget.rect();
    if (inside.isEmpty()) return;
    // A rendered region is drawn with its bounding corner at the given place.
    widget.render(&target, origin + inside.boundingRect().topLeft(), inside, flags);
}

bool isStorePixel(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QImage blurredArea(const QImage& source, const QRect& area) {
    const QImage sharp = source.format() == QImage::Format_ARGB32_Premultiplied
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect place = area & sharp.rect();
    if (place.isEmpty()) return {};
    const int width = place.width();
    const int lastX = sharp.width() - 1;
    const int lastY = sharp.height() - 1;
    // Across first, each row padded with its edge pixels; the last five rows are kept for the pass down.
    const size_t span = static_cast<size_t>(width) + 2 * kRadius;
    std::vector<QRgb> padded(span);
    std::vector<quint32> across(static_cast<size_t>(width) * kTaps * 2);
    const auto blurAcross = [&](int row) {
        const int y = std::clamp(place.top() - kRadius + row, 0, lastY);
        const auto* line = reinterpret_cast<const QRgb*>(sharp.constScanLine(y));
        const int from = place.left() - kRadius;
        const int first = std::max(0, -from);
        const int end = std::min(int(span), lastX + 1 - from);
        std::fill(padded.begin(), padded.begin() + first, line[0]);
        std::memcpy(&padded[first], line + from + first, static_cast<size_t>(end - first) * sizeof(QRgb));
        std::fill(padded.begin() + end, padded.end(), line[lastX]);
        quint32* blueRed = &across[static_cast<size_t>(row % kTaps) * width * 2];
        quint32* greenAlpha = blueRed + width;
        const QRgb* p = padded.data();
        for (int x = 0; x < width; ++x) {
            blueRed[x] = binomial(p[x] & kLanes, p[x + 1] & kLanes, p[x + 2] & kLanes, p[x + 3] & kLanes,
                                  p[x + 4] & kLanes);
            greenAlpha[x] = binomial((p[x] >> 8) & kLanes, (p[x + 1] >> 8) & kLanes, (p[x + 2] >> 8) & kLanes,
                                     (p[x + 3] >> 8) & kLanes, (p[x + 4] >> 8) & kLanes);
        }
    };
    for (int row = 0; row < kTaps - 1; ++row) blurAcross(row);
    // Then down, rounded once at the end.
    constexpr quint32 half = 0x00800080;
    QImage result(place.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < place.height(); ++y) {
        blurAcross(y + kTaps - 1);
        std::array<const quint32*, kTaps> rows{};
        for (int k = 0; k < kTaps; ++k) rows[k] = &across[static_cast<size_t>((y + k) % kTaps) * width * 2];
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 blueRed = binomial(rows[0][x], rows[1][x], rows[2][x], rows[3][x], rows[4][x]);
            const int g = x + width;
            const quint32 greenAlpha = binomial(rows[0][g], rows[1][g], rows[2][g], rows[3][g], rows[4][g]);
            line[x] = (((blueRed + half) >> 8) & kLanes) | (((greenAlpha + half) >> 8) & kLanes) << 8;
        }
    }
    return result;
}

BlurredBeneath::BlurredBeneath(QWidget& veil) : QObject(&veil), veil_(veil) {
    veil.installEventFilter(this);
}

bool BlurredBeneath::eventFilter(QObject* watched, QEvent* event) {
    // Hidden, the veil is not painted when the page below changes: what it kept is forgotten.
    if (watched == &veil_ && event->type() == QEvent::Hide) known_ = QRegion();
    return QObject::eventFilter(watched, event);
}

BlurredBeneath* BlurredBeneath::of(QWidget* veil) {
    return veil == nullptr ? nullptr
                           : veil->findChild<BlurredBeneath*>(QString(), Qt::FindDirectChildrenOnly);
}

void BlurredBeneath::paint(QPainter& painter, const QRegion& region) {
    fitToVeil();
    const QRegion inside = region & veil_.rect();
    if (inside.isEmpty()) return;
    const QImage* store = backingStoreOf(painter);
    const bool changed = store != nullptr ? readBackingStore(*store, painter, inside) : drawBelow(inside);
    // The blur of a place reaches a little around it, where the backing store already holds the veil.
    QRegion around;
    const int margin = reach();
    for (const QRect& rect : inside) around += rect.adjusted(-margin, -margin, margin, margin);
    around &= veil_.rect();
    if (const QRegion unknown = around - known_; !unknown.isEmpty()) drawBelow(unknown);
    for (const QRect& rect : inside) paintBlurred(painter, rect);
    // What changed here blurs into the ring around it too: that ring is painted again next, from what
    // is kept (the page there has not changed, so it ends there).
    if (changed) {
        if (const QRegion ring = around - inside; !ring.isEmpty()) veil_.update(ring);
    }
}

void BlurredBeneath::paintArea(QPainter& painter, const QRect& area) {
    fitToVeil();
    const QRect inside = area & veil_.rect();
    if (inside.isEmpty()) return;
    const int margin = reach();
    const QRegion unknown =
        QRegion(inside.adjusted(-margin, -margin, margin, margin) & veil_.rect()) - known_;
    if (!unknown.isEmpty()) drawBelow(unknown);
    paintBlurred(painter, inside);
}

const QImage* BlurredBeneath::backingStoreOf(QPainter& painter) const {
    QPaintEngine* engine = painter.paintEngine();
    QBackingStore* store = veil_.window()->backingStore();
    if (engine == nullptr || store == nullptr) return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device != store->paintDevice() || device->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    const QTransform toDevice = painter.deviceTransform();
    if (!isStorePixel(image->format()) || toDevice.type() > QTransform::TxScale ||
        !qFuzzyCompare(toDevice.m11(), ratio_) || !qFuzzyCompare(toDevice.m22(), ratio_))
        return nullptr;
    return image;
}

void BlurredBeneath::fitToVeil() {
    const double ratio = veil_.devicePixelRatioF();
    const QSize size(qCeil(veil_.width() * ratio), qCeil(veil_.height() * ratio));
    if (sharp_.size() == size && ratio_ == ratio) return;
    sharp_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    sharp_.fill(kWindowDark);
    ratio_ = ratio;
    known_ = QRegion();
}

bool BlurredBeneath::readBackingStore(const QImage& store, const QPainter& painter, const QRegion& region) {
    const QTransform toDevice = painter.deviceTransform();
    bool changed = false;
    for (const QRect& rect : region) {
        const QRect from = toDevice.mapRect(QRectF(rect)).toAlignedRect() & store.rect();
        const QRect to = inPixels(rect);
        if (from.size() != to.size()) {
            changed = drawBelow(QRegion(rect)) || changed;
            continue;
        }
        const size_t bytes = static_cast<size_t>(to.width()) * 4;
        for (int y = 0; y < to.height(); ++y) {
            const uchar* in = store.constScanLine(from.top() + y) + static_cast<size_t>(from.left()) * 4;
            uchar* out = sharp_.scanLine(to.top() + y) + static_cast<size_t>(to.left()) * 4;
            if (std::memcmp(in, out, bytes) == 0) continue;
            std::memcpy(out, in, bytes);
            changed = true;
        }
    }
    known_ += region;
    return changed;
}

bool BlurredBeneath::drawBelow(const QRegion& region) {
    known_ += region;
    const QRect pixels = inPixels(region.boundingRect());
    if (pixels.isEmpty()) return false;
    const QImage before = sharp_.copy(pixels);
    {
        QPainter painter(&sharp_);
        painter.setClipRegion(region);
        painter.fillRect(region.boundingRect(), QColor::fromRgba(kWindowDark));
    }
    if (QWidget* parent = veil_.parentWidget()) {
        // The parent with its background, then its children stacked under the veil (the veils of
        // dialogs opened earlier among them) over it as on screen.
        const QPoint origin = veil_.pos();
        const QRegion inParent = region.translated(origin);
        drawPart(sharp_, *parent, inParent, -origin, QWidget::DrawWindowBackground);
        for (QObject* child : parent->children()) {
            if (child == &veil_) break;
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget == nullptr || widget->isWindow() || !widget->isVisible()) continue;
            drawPart(sharp_, *widget, inParent.translated(-widget->pos()), widget->pos() - origin,
                     QWidget::DrawChildren);
        }
    }
    return sharp_.copy(pixels) != before;
}

void BlurredBeneath::paintBlurred(QPainter& painter, const QRect& area) {
    const QRect pixels = inPixels(area);
    if (pixels.isEmpty()) return;
    QImage blurred = blurredArea(sharp_, pixels);
    blurred.setDevicePixelRatio(ratio_);
    painter.drawImage(QPointF(pixels.topLeft()) / ratio_, blurred);
    painter.fillRect(area, kDim);
}

QRect BlurredBeneath::inPixels(const QRect& rect) const {
    const QRectF scaled(rect.x() * ratio_, rect.y() * ratio_, rect.width() * ratio_, rect.height() * ratio_);
    return scaled.toAlignedRect() & sharp_.rect();
}

int BlurredBeneath::reach() const {
    return ratio_ > 0 ? qCeil(kRadius / ratio_) : kRadius;
}
