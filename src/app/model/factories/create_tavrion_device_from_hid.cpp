/*
 * Builds a device link for one opened HID endpoint: the endpoint is moved into a new HID driver,
 * the link is built from that driver's unique pointer, and the link is returned shared.
 */
#include "model/factories/create_tavrion_device_from_hid.h"

#include "model/drivers/tavrion_device.h"
#include "model/drivers/zeb_hid_driver.h"

std::shared_ptr<TavrionDevice> createTavrionDeviceFromHid(const HidDeviceInfo& hidDevice,
                                                          std::shared_ptr<HidEndpoint> opened,
                                                          bool isTransmitter) {
    return std::make_shared<TavrionDevice>(
        std::make_unique<ZebHidDriver>(hidDevice, std::move(opened), isTransmitter));
}
