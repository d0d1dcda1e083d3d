#include "view/home/home.h"

#include "view/home/home_device_discovery.h"

Home::Home(QWidget* parent) : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("Home"), parent) {
    startHomeDeviceDiscovery();
}
