#include "view/home/home_tablet.h"

#include "view/home/home_device_discovery.h"

HomeTablet::HomeTablet(QWidget* parent)
    : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("HomeTablet"), parent) {
    startHomeDeviceDiscovery();
}
