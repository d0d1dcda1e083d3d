#pragma once

#include "platform/hid_api.h"

#include <memory>
#include <optional>

class TavrionDevice;

// The receiver in use: its HID device and its link, both empty when there is none.
class UsbHidReceiverRepository {
public:
    static UsbHidReceiverRepository& instance();

    std::optional<HidDeviceInfo> hidDevice;
    std::shared_ptr<TavrionDevice> device;

    void clear() {
        hidDevice.reset();
        device.reset();
    }
};
