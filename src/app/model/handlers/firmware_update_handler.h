#pragma once

#include <QByteArray>

class TavrionDevice;

// The link's side of a firmware transfer: answers the device's data requests and hands its status
// back to the updater. The link passes it every report while an update runs.
class FirmwareUpdateHandler {
public:
    explicit FirmwareUpdateHandler(TavrionDevice& device) : device_(device) {}

    void handleFirmwareCommands(const QByteArray& frame);

private:
    [[maybe_unused]] TavrionDevice& device_;
};
