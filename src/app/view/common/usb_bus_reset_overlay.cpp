/*
 * Covers the parent window with a blurred picture of it and a centred rotating indicator while a
 * USB bus reset is under way. setUnderUsbBusReset drives visibility; coverParent retakes the
 * picture and recentres the indicator, and paintEvent draws that picture.
 */
#include "view/common/usb_bus_reset_overlay.h"

#include "view/common/blurred_picture.h"
#include "view/common/rotating_indicator.h"
#include "view/common/screen_scaling.h"

#include <QPainter>

UsbBusResetOverlay::UsbBusResetOverlay(bool underUsbBusReset, QWidget* parent) : WindowVeil(parent) {
    setObjectName(QStringLiteral("UsbBusResetOverlay"));
    indicator_ = new NeckSpeakerRotatingIndicator(wMax(80), this);
    setUnderUsbBusReset(underUsbBusReset);
}

void UsbBusResetOverlay::setUnderUsbBusReset(bool underUsbBusReset) {
    // Returns early only when both the flag and the actual visibility already match, so a veil
    // hidden some other way is shown again.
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
    const int side = wMaxPx(80);
    // Centred by halving the spare room: at a width of 400 and a side of 80 the left edge is 160.
    indicator_->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
}

void UsbBusResetOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintVeil(painter, rect(), behind_);
}
