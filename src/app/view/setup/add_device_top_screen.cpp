#include "view/setup/add_device_top_screen.h"

#include "view/setup/usb_select_target_product_screen.h"

#include <QVBoxLayout>

AddDeviceTopScreen::AddDeviceTopScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("AddDeviceTopScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    product_ = new USBSelectTargetProductScreen(this);
    layout->addWidget(product_);
}
