#include "view/firmware/firmware_update_screen.h"

FirmwareUpdateScreen::FirmwareUpdateScreen(QWidget* parent) : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("FirmwareUpdateScreen"), parent) {}
