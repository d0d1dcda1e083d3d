/*
 * Paints the set-up drawings into a transparent pixmap. The two set pictures scale an asset image
 * to fit and centre it; the rest place a transmitter, neck speaker, cable, plug or laptop by
 * fractions of the box's width and height. SetupPictureView keeps a design size, reports it as its
 * hint and maximum, and trades height for width in proportion. It repaints the drawing at the
 * shown size times the device pixel ratio. scaled recomputes that design size whenever the screen
 * scale changes.
 */
#include "view/setup/setup_picture.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/pictures/asset_image.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor kBody(0x3A, 0x3A, 0x3E);
const QColor kEdge(0xC8, 0xC8, 0xCC);
const QColor kLamp(0x2A, 0xD2, 0xC9);
const QColor kCable(0xB0, 0xB0, 0xB4);

// A transmitter box, its status lamp on the front.
void drawTransmitter(QPainter& p, const QRectF& box, bool secondGeneration) {
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(kBody);
    // At 30 high the radius is 3.6 for the second generation and 9 otherwise, so the first model's
    // box is rounder.
    const double r = box.height() * (secondGeneration ? 0.12 : 0.3);
    p.drawRoundedRect(box, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(kLamp);
    // The lamp is 14% of the height across, centred vertically and 12% of the width in from the
    // left; the lamp-off picture repeats this geometry.
    const double d = box.height() * 0.14;
    p.drawEllipse(QRectF(box.left() + box.width() * 0.12, box.center().y() - d / 2, d, d));
}

// A neck speaker seen from above: a thick open ring.
void drawNeckSpeaker(QPainter& p, const QRectF& box) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kEdge, box.height() * 0.22, Qt::SolidLine, Qt::RoundCap));
    // Insets the ring 10% at the sides and 15% top and bottom. Qt angles count sixteenths of a
    // degree, so this sweeps 240 degrees from -30, leaving a 120-degree gap centred at the bottom.
    p.drawArc(box.adjusted(box.width() * 0.1, box.height() * 0.15, -box.width() * 0.1, -box.height() * 0.15),
              -30 * 16, 240 * 16);
}

void drawCable(QPainter& p, QPointF from, QPointF to) {
    QPainterPath path(from);
    // Each control point mixes the ends' coordinates, so the cable leaves and arrives vertically;
    // ends sharing an x give a straight line.
    path.cubicTo(QPointF(from.x(), to.y()), QPointF(to.x(), from.y()), to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCable, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
}

void drawPlug(QPainter& p, const QRectF& box) {
    p.setPen(QPen(kEdge, 1));
    p.setBrush(QColor(0x60, 0x60, 0x66));
    p.drawRoundedRect(box, 2, 2);
}

// A laptop: a screen above a keyboard slab.
void drawComputer(QPainter& p, const QRectF& box) {
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(QColor(0x22, 0x26, 0x30));
    // The screen is 80% wide, inset 10% each side, and 75% high; the slab under it is full width,
    // 12% high and 2 below the screen.
    const QRectF screen(box.left() + box.width() * 0.1, box.top(), box.width() * 0.8, box.height() * 0.75);
    p.drawRoundedRect(screen, 4, 4);
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(box.left(), screen.bottom() + 2, box.width(), box.height() * 0.12), 3, 3);
}

}  // namespace

QPixmap setupPicture(SetupPicture which, QSize size) {
    QPixmap picture(size);
    // A new QPixmap's contents are undefined, so it is cleared first and only the drawn parts
    // show.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    switch (which) {
        case SetupPicture::q50Set:
        case SetupPicture::q20Set: {
            // Each product in the drawing the other pages show it by: the two transmitters differ.
            const AssetGenImage& set = which == SetupPicture::q50Set ? AssetImages::a038SettingsQ50TxRx
                                                                     : AssetImages::a037SettingsQ20TxRx;
            // Scales the natural size into the box, keeping proportions, then centres it: a
            // 400x200 image in 200x200 fits at 200x100, placed 50 down.
            const QSize fitted = AssetImage::naturalSize(set.path()).scaled(size, Qt::KeepAspectRatio);
            p.drawImage(QPointF((w - fitted.width()) / 2, (h - fitted.height()) / 2),
                        AssetImage::image(set.path(), fitted));
            break;
        }
        case SetupPicture::q50AcAdapter: {
            const QRectF tx(w * 0.05, h * 0.35, w * 0.5, h * 0.35);
            drawTransmitter(p, tx, true);
            const QRectF plug(w * 0.62, h * 0.47, w * 0.08, h * 0.11);
            drawPlug(p, plug);
            p.setPen(QPen(kEdge, 1.5));
            p.setBrush(kBody);
            p.drawRoundedRect(QRectF(w * 0.78, h * 0.15, w * 0.18, h * 0.3), 3, 3);  // the adapter
            // Runs from the plug's right middle to the adapter's bottom centre: 0.78 + 0.18/2 =
            // 0.87 wide, 0.15 + 0.3 = 0.45 high.
            drawCable(p, QPointF(plug.right(), plug.center().y()), QPointF(w * 0.87, h * 0.45));
            break;
        }
        case SetupPicture::q50Usb: {
            const QRectF tx(w * 0.04, h * 0.4, w * 0.3, h * 0.3);
            drawTransmitter(p, tx, true);
            const QRectF pc(w * 0.6, h * 0.1, w * 0.36, h * 0.8);
            drawComputer(p, pc);
            // Ends at the laptop's left edge, 0.8 of the height down, beside its keyboard slab.
            drawCable(p, QPointF(tx.right(), tx.center().y()), QPointF(pc.left(), pc.bottom() - h * 0.1));
            break;
        }
        case SetupPicture::q20TransmitterAndCable: {
            const QRectF tx(w * 0.1, h * 0.1, w * 0.8, h * 0.3);
            drawTransmitter(p, tx, false);
            drawCable(p, QPointF(w * 0.5, tx.bottom()), QPointF(w * 0.5, h * 0.8));
            drawPlug(p, QRectF(w * 0.42, h * 0.8, w * 0.16, h * 0.14));
            break;
        }
        case SetupPicture::neckSpeakerPair:
            // Centred between the speakers, since 0.38 + 0.24/2 = 0.5 of the width.
            drawTransmitter(p, QRectF(w * 0.38, h * 0.68, w * 0.24, h * 0.2), true);
            drawNeckSpeaker(p, QRectF(w * 0.04, h * 0.05, w * 0.4, h * 0.6));
            drawNeckSpeaker(p, QRectF(w * 0.56, h * 0.05, w * 0.4, h * 0.6));
            break;
        case SetupPicture::neckSpeakerAndUsbCable:
            drawNeckSpeaker(p, QRectF(w * 0.05, h * 0.05, w * 0.6, h * 0.6));
            drawCable(p, QPointF(w * 0.35, h * 0.62), QPointF(w * 0.8, h * 0.8));
            drawPlug(p, QRectF(w * 0.8, h * 0.74, w * 0.14, h * 0.12));
            break;
        case SetupPicture::transmitterPressButton: {
            const QRectF tx(w * 0.15, h * 0.45, w * 0.7, h * 0.3);
            drawTransmitter(p, tx, true);
            p.setPen(QPen(kEdge, 2));
            p.setBrush(QColor(0xE8, 0xC8, 0xA8));
            p.drawRoundedRect(QRectF(w * 0.62, h * 0.1, w * 0.1, h * 0.38), 8, 8);  // the finger
            p.setPen(QPen(kLamp, 2));
            // The arc is the upper part of an oval centred near the fingertip, marking the press.
            p.drawArc(QRectF(w * 0.55, h * 0.3, w * 0.24, h * 0.3), 30 * 16, 120 * 16);
            break;
        }
        case SetupPicture::transmitterLampOff:
        case SetupPicture::transmitterLampOn: {
            const QRectF tx(w * 0.15, h * 0.35, w * 0.7, h * 0.3);
            drawTransmitter(p, tx, true);
            if (which == SetupPicture::transmitterLampOn) {
                // Centres the glow on the lamp: drawTransmitter puts the lamp 0.12 of the width
                // in, and half its 0.14-height diameter adds 0.07 of the height.
                QRadialGradient glow(QPointF(tx.left() + tx.width() * 0.12 + tx.height() * 0.07, tx.center().y()),
                                     tx.height() * 0.5);
                // Fades from nearly opaque light blue at the lamp to fully transparent at half the
                // box's height.
                glow.setColorAt(0, QColor(0x7F, 0xD8, 0xFF, 230));
                glow.setColorAt(1, QColor(0x7F, 0xD8, 0xFF, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(glow);
                p.drawEllipse(glow.center(), tx.height() * 0.5, tx.height() * 0.5);
            } else {
                p.setPen(Qt::NoPen);
                // Paints over the lamp drawTransmitter just drew, at the same place and size.
                p.setBrush(QColor(0x55, 0x55, 0x5A));
                const double d = tx.height() * 0.14;
                p.drawEllipse(QRectF(tx.left() + tx.width() * 0.12, tx.center().y() - d / 2, d, d));
            }
            break;
        }
    }
    return picture;
}

SetupPictureView::SetupPictureView(SetupPicture which, QSize size, QWidget* parent)
    : QWidget(parent), which_(which), size_(size) {
    setObjectName(QStringLiteral("SetupPictureView"));
    // Its own size where there is room; narrower, in its proportions, in a narrow column.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMaximumSize(size);
    resize(size);
}

SetupPictureView* SetupPictureView::scaled(SetupPicture which, QSizeF design, QWidget* parent) {
    // Computes the starting size the same way the scaleChanged handler does later.
    auto* view = new SetupPictureView(which, QSize(wMaxPx(design.width()), wMaxPx(design.height())), parent);
    // The view is the context object, so the connection ends when the view is destroyed.
    QObject::connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, view, [view, design] {
        view->setPictureSize(QSize(wMaxPx(design.width()), wMaxPx(design.height())));
    });
    return view;
}

void SetupPictureView::setPictureSize(QSize size) {
    size_ = size;
    setMaximumSize(size);
    resize(size);
    // updateGeometry makes the layout reread the hints; update repaints at the new size.
    updateGeometry();
    update();
}

QSize SetupPictureView::sizeHint() const {
    return size_;
}

QSize SetupPictureView::minimumSizeHint() const {
    // It may shrink to a quarter, for example 400x160 down to 100x40.
    return size_ / 4;
}

int SetupPictureView::heightForWidth(int width) const {
    // Avoids dividing by zero for an empty design width.
    if (size_.width() <= 0) return size_.height();
    // Height follows the width but never passes the design: design 400x160 gives 80 at 200 wide
    // and still 160 at 600 wide.
    return size_.height() * std::min(width, size_.width()) / size_.width();
}

void SetupPictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double ratio = devicePixelRatioF();
    // Fits the design proportions inside the widget: 400x160 in a 300x200 widget shows at 300x120,
    // centred 40 down.
    const QSize shown = size_.scaled(size(), Qt::KeepAspectRatio);
    // Drawn in physical pixels: at ratio 2 a 300x120 picture is 600x240, then marked ratio 2 so it
    // draws back at 300x120.
    QPixmap picture = setupPicture(which_, shown * ratio);
    picture.setDevicePixelRatio(ratio);
    p.drawPixmap((width() - shown.width()) / 2, (height() - shown.height()) / 2, picture);
}
