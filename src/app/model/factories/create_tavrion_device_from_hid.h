#pragma once

#include "platform/hid_api.h"

#include <memory>

class TavrionDevice;

// Makes the HID transport of an opened device in the given role and the link on top of it.
[[nodiscard]] std::shared_ptr<TavrionDevice> createTavrionDeviceFromHid(const HidDeviceInfo& hidDevice,
                                                                        std::shared_ptr<HidEndpoint> opened,
                                                                        bool isTransmitter);
