#pragma once

#include "platform/hid_api.h"

#include <functional>
#include <memory>
#include <vector>

class TavrionDevice;

// One transmitter in use: the HID device as listed and then opened, and its link.
struct UsbHidDeviceEntry {
    HidDeviceInfo hidDevice;
    std::shared_ptr<TavrionDevice> device;
};

// The transmitters in use.
class UsbHidDeviceRepository {
public:
    [[nodiscard]] bool containsDevice(const HidDeviceInfo& hidDevice) const;
    void add(UsbHidDeviceEntry entry) { entries_.push_back(std::move(entry)); }
    // Drops every entry whose device is not listed and calls `onRemoved` with each dropped entry.
    void removeMissingDevices(const std::vector<HidDeviceInfo>& listed,
                              const std::function<void(const UsbHidDeviceEntry&)>& onRemoved);
    // Drops every entry whose link was lost and calls `onRemoved` with each dropped entry.
    void removeLostDevices(const std::function<void(const UsbHidDeviceEntry&)>& onRemoved);
    [[nodiscard]] const std::vector<UsbHidDeviceEntry>& entries() const { return entries_; }

private:
    void removeWhere(const std::function<bool(const UsbHidDeviceEntry&)>& drop,
                     const std::function<void(const UsbHidDeviceEntry&)>& onRemoved);

    std::vector<UsbHidDeviceEntry> entries_;
};
