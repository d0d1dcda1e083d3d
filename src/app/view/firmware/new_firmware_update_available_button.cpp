#include "view/firmware/new_firmware_update_available_button.h"

NewFirmwareUpdateAvailableButton::NewFirmwareUpdateAvailableButton(const TavrionModel&, QWidget* parent)
    : QWidget(parent) {
    setFixedHeight(0);
}
