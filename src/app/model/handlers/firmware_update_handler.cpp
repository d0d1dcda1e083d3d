#include "model/handlers/firmware_update_handler.h"

#include "model/drivers/tavrion_device.h"

// The transfer frames get their handling together with the firmware updater.
void FirmwareUpdateHandler::handleFirmwareCommands(const QByteArray&) {}
