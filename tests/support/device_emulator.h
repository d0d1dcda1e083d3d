#pragma once

#include "emulated_device.h"
#include "model/state/model_catalogue.h"
#include "platform/hid_api.h"
#include "platform/scheduler.h"

#include <memory>
#include <vector>

// The USB bus of the tests: the emulated devices behind the same HID interface the application uses
// in production. Devices are plugged in, vanish and come back; enumeration and opening can fail.
class DeviceEmulator final : public HidApi {
public:
    explicit DeviceEmulator(Scheduler& scheduler) : scheduler_(scheduler) {}

    // A transmitter of this model and edition, as the model catalogue describes it.
    std::shared_ptr<EmulatedDevice> plugSet(Model model, Region region = Region::common,
                                            const QString& serial = QStringLiteral("TX0001"));
    // A transmitter; by default a second-generation one.
    std::shared_ptr<EmulatedDevice> plugTransmitter(const QString& product = QLatin1String(
                                                        modelEdition(kFallbackModel).productString),
                                                    const QString& serial = QStringLiteral("TX0001"),
                                                    std::uint16_t productId = 0);
    // A neck speaker plugged in by USB.
    std::shared_ptr<EmulatedDevice> plugReceiver(
        const QString& product = QStringLiteral("Corvana Neck Speaker"));
    // Any device, also one of another maker.
    std::shared_ptr<EmulatedDevice> plug(HidDeviceInfo info, EmulatedDevice::Role role);

    // Fault switch: every enumeration fails while set.
    bool failEnumeration = false;
    [[nodiscard]] int enumerationCount() const { return enumerations_; }
    // Every device plugged in so far, in the order it was plugged.
    [[nodiscard]] const std::vector<std::shared_ptr<EmulatedDevice>>& devices() const { return devices_; }

    [[nodiscard]] std::optional<std::vector<HidDeviceInfo>> enumerate(std::uint16_t vendorId) override;
    [[nodiscard]] std::shared_ptr<HidEndpoint> open(const QString& path) override;
    [[nodiscard]] QString lastError() const override { return lastError_; }

private:
    Scheduler& scheduler_;
    std::vector<std::shared_ptr<EmulatedDevice>> devices_;
    int nextPath_ = 0;
    int enumerations_ = 0;
    QString lastError_;
};
