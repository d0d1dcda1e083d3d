/*
 * Emulates a USB bus of HID devices for tests and answers the application's HidApi calls from it.
 * The plug functions fill an HidDeviceInfo, give it a /dev/hidrawN path when it has none, and
 * append the device to devices_. enumerate lists the present devices, and open returns an endpoint
 * from the present device at a path. Either call records a message in lastError_ when it fails.
 */
#include "device_emulator.h"

#include "emulated_endpoint.h"
#include "model/utils/protocol_constants.h"

std::shared_ptr<EmulatedDevice> DeviceEmulator::plugTransmitter(const QString& product, const QString& serial,
                                                                std::uint16_t productId) {
    HidDeviceInfo info;
    info.vendorId = kTavrionVendorId;
    // A product id of 0 selects kProductIdTransmitter2.
    info.productId = productId != 0 ? productId : kProductIdTransmitter2;
    info.productString = product;
    info.serialNumber = serial;
    return plug(std::move(info), EmulatedDevice::Role::transmitter);
}

std::shared_ptr<EmulatedDevice> DeviceEmulator::plugSet(Model model, Region region, const QString& serial) {
    const ModelEditionInfo& row = modelEdition(model, region);
    // Only the first product id of the catalogue row is used. The region byte goes onto the
    // device's settings after plugging.
    auto device = plugTransmitter(QLatin1String(row.productString), serial, row.productIds.front());
    device->settings.regionByte = row.regionByte;
    return device;
}

std::shared_ptr<EmulatedDevice> DeviceEmulator::plugReceiver(const QString& product) {
    HidDeviceInfo info;
    info.vendorId = kTavrionVendorId;
    info.productId = kProductIdReceiver;
    info.productString = product;
    return plug(std::move(info), EmulatedDevice::Role::receiver);
}

std::shared_ptr<EmulatedDevice> DeviceEmulator::plug(HidDeviceInfo info, EmulatedDevice::Role role) {
    // Paths count up from /dev/hidraw0 in plug order and are never reused, so a device plugged
    // later never takes the path of one that vanished. A path the caller set is kept.
    if (info.path.isEmpty()) info.path = QStringLiteral("/dev/hidraw%1").arg(nextPath_++);
    auto device = std::make_shared<EmulatedDevice>(scheduler_, std::move(info), role);
    devices_.push_back(device);
    return device;
}

std::optional<std::vector<HidDeviceInfo>> DeviceEmulator::enumerate(std::uint16_t vendorId) {
    // The count goes up before the fault check, so failed enumerations are counted too.
    ++enumerations_;
    if (failEnumeration) {
        lastError_ = QStringLiteral("emulated enumeration failure");
        return std::nullopt;
    }
    std::vector<HidDeviceInfo> listed;
    for (const auto& device : devices_)
        if (device->present() && (vendorId == 0 || device->info().vendorId == vendorId))
            listed.push_back(device->info());
    return listed;
}

std::shared_ptr<HidEndpoint> DeviceEmulator::open(const QString& path) {
    for (const auto& device : devices_) {
        // Only the first present device with this path is tried. If its open fails, the call
        // returns null at once with the open-failure message, even when another device has the
        // same path.
        if (device->info().path != path || !device->present()) continue;
        auto endpoint = device->open();
        if (!endpoint) lastError_ = QStringLiteral("emulated open failure");
        return endpoint;
    }
    lastError_ = QStringLiteral("no device at ") + path;
    return nullptr;
}
