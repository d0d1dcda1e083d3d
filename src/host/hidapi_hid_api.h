#pragma once

#include "platform/hid_api.h"

#include <memory>

// HID access on the hidapi library. Each open endpoint reads on a thread of its own, blocked in a
// read with a time-out, and hands every 64-byte report to the UI thread.
class HidapiHidApi final : public HidApi {
public:
    HidapiHidApi();
    ~HidapiHidApi() override;

    [[nodiscard]] std::optional<std::vector<HidDeviceInfo>> enumerate(std::uint16_t vendorId) override;
    [[nodiscard]] std::shared_ptr<HidEndpoint> open(const QString& path) override;
    [[nodiscard]] QString lastError() const override { return lastError_; }

    struct Library;

private:
    std::shared_ptr<Library> library_;
    QString lastError_;
};
