/*
 * Covers the parent with a blurred snapshot of it and a centred turning indicator while the reset
 * flag is set. setUnderUsbBusReset calls WindowVeil::setShown, which runs coverParent before
 * showing; that override sizes the veil, grabs the parent with the veil hidden, and keeps the
 * blurred grab that paintEvent passes to paintVeil.
 */
#include "view/common/pictures/usb_bus_reset_overlay.h"

#include <QPainter>
#include <QVBoxLayout>
#include "view/common/motion/rotating_indicator.h"
#include "view/common/pictures/blurred_picture.h"

UsbBusResetOverlay::UsbBusResetOverlay(bool underUsbBusReset, QWidget* parent) : WindowVeil(parent) {
    setObjectName(QStringLiteral("UsbBusResetOverlay"));
    indicator_ = new NeckSpeakerRotatingIndicator(80, this);
    // In the middle at every size of the window and of the indicator.
    auto* centre = new QVBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(indicator_, 0, Qt::AlignCenter);
    setUnderUsbBusReset(underUsbBusReset);
}

void UsbBusResetOverlay::setUnderUsbBusReset(bool underUsbBusReset) {
    // Returns early only when the flag is unchanged and the visibility already matches it. A veil
    // hidden some other way is shown again, with a fresh snapshot.
    if (underUsbBusReset == flag_ && isVisible() == underUsbBusReset) return;
    flag_ = underUsbBusReset;
    setShown(flag_);
}

void UsbBusResetOverlay::coverParent() {
    WindowVeil::coverParent();
    // The picture beneath is taken without the veil itself.
    if (parentWidget() != nullptr) {
        const bool shown = !isHidden();
        if (shown) hide();
        behind_ = blurredPicture(parentWidget()->grab());
        markVeilOpaque(*this, behind_);
        if (shown) show();
    }
}

void UsbBusResetOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintVeil(painter, rect(), behind_);
}
