/*
 * Formats one enumerated HID device for logs, with both ids as four-digit lower-case hex.
 */
#include "platform/hid_api.h"

QString HidDeviceInfo::describe() const {
    return QStringLiteral("HidDevice(vendorId: 0x%1, productId: 0x%2, product: %3, serial: %4, path: %5)")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .arg(productString, serialNumber, path);
}
