/*
 * Builds the start of adding a set, chosen by host platform. On a desktop platform it shows the
 * USB product choice; otherwise it shows the Bluetooth pairing start. Only one of the two is
 * built, and the other pointer stays null.
 */
#include "view/setup/add_device_top_screen.h"

#include "platform/host_platform.h"
#include "view/setup/bluetooth_add_device_screen.h"
#include "view/setup/usb_select_target_product_screen.h"

#include <QVBoxLayout>

AddDeviceTopScreen::AddDeviceTopScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddDeviceTopScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (isDesktopPlatform(hostPlatform())) {
        product_ = new USBSelectTargetProductScreen(this);
        layout->addWidget(product_);
    } else {
        bluetooth_ = new BluetoothAddDeviceScreen(this);
        layout->addWidget(bluetooth_);
    }
}
