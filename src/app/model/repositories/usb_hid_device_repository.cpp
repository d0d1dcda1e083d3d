/*
 * Keeps the list of transmitter entries and prunes it, either because a device no longer appears
 * in a fresh listing or because its link reports itself lost. Both paths go through one
 * partitioning helper, which rebuilds the list first and only then hands each dropped entry to the
 * caller's callback.
 */
#include "model/repositories/usb_hid_device_repository.h"

#include "model/drivers/tavrion_device.h"

#include <algorithm>

bool UsbHidDeviceRepository::containsDevice(const HidDeviceInfo& hidDevice) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const UsbHidDeviceEntry& e) { return e.hidDevice.sameDevice(hidDevice); });
}

void UsbHidDeviceRepository::removeMissingDevices(
    const std::vector<HidDeviceInfo>& listed,
    const std::function<void(const UsbHidDeviceEntry&)>& onRemoved) {
    removeWhere(
        [&listed](const UsbHidDeviceEntry& entry) {
            // An entry stays only if some listed device matches it, so an empty listing drops
            // every entry.
            return std::none_of(listed.begin(), listed.end(),
                                [&](const HidDeviceInfo& d) { return d.sameDevice(entry.hidDevice); });
        },
        onRemoved);
}

void UsbHidDeviceRepository::removeLostDevices(
    const std::function<void(const UsbHidDeviceEntry&)>& onRemoved) {
    // Entries without a link are never dropped here.
    removeWhere([](const UsbHidDeviceEntry& entry) { return entry.device && entry.device->lost(); },
                onRemoved);
}

void UsbHidDeviceRepository::removeWhere(const std::function<bool(const UsbHidDeviceEntry&)>& drop,
                                         const std::function<void(const UsbHidDeviceEntry&)>& onRemoved) {
    std::vector<UsbHidDeviceEntry> kept;
    std::vector<UsbHidDeviceEntry> removed;
    for (auto& entry : entries_) (drop(entry) ? removed : kept).push_back(std::move(entry));
    entries_ = std::move(kept);
    // Callbacks run after entries_ is replaced, so a callback that reads the repository already
    // sees the pruned list.
    if (onRemoved)
        for (const auto& entry : removed) onRemoved(entry);
}
