#pragma once

#include "model/monitors/usb_hid_device_monitor.h"

// The process-wide owner of HID discovery.
class UsbHidManager {
public:
    // Made once per application context through instance(), on the context's HID access and scheduler.
    UsbHidManager();

    static UsbHidManager& instance();

    void start() { monitor_.start(); }
    [[nodiscard]] UsbHidDeviceMonitor& monitor() { return monitor_; }

private:
    UsbHidDeviceMonitor monitor_;
};
