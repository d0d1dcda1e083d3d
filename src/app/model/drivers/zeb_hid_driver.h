#pragma once

#include "model/drivers/zeb_driver.h"
#include "platform/hid_api.h"

#include <memory>

// Which of the maker's endpoints an enumerated device is.
enum class HidEndpointRole { none, receiver, transmitter };

// The role of a listed device: a receiver, an accepted transmitter, or none (another maker, or a
// transmitter product id with a product string that is not one of ours).
[[nodiscard]] HidEndpointRole hidEndpointRole(const HidDeviceInfo& device);
// The uuid of an endpoint, the key of its set.
[[nodiscard]] QString getUuidForDevice(const HidDeviceInfo& device);

// The HID transport of one open endpoint.
class ZebHidDriver final : public ZebDriver {
public:
    ZebHidDriver(HidDeviceInfo hidDevice, std::shared_ptr<HidEndpoint> endpoint, bool isTransmitter);
    // Releases the endpoint: its reader stops before the device is closed.
    ~ZebHidDriver() override;

    [[nodiscard]] bool send(const QByteArray& frame) override;
    void startSequence(ReportHandler handler) override;
    [[nodiscard]] QString getUuid() const override { return getUuidForDevice(hidDevice); }
    [[nodiscard]] QString getProductName() const override;
    [[nodiscard]] QString productString() const override { return hidDevice.productString; }

    const HidDeviceInfo hidDevice;

private:
    std::shared_ptr<HidEndpoint> endpoint_;
    bool reading_ = false;
};
