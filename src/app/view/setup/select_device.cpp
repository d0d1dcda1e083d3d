#include "view/setup/select_device.h"

SelectDevice::SelectDevice(QWidget* parent) : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("SelectDevice"), parent) {}
