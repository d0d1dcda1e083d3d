#pragma once

#include "platform/hid_api.h"

#include <memory>

class EmulatedDevice;

// An open handle on an emulated device, the same interface the real HID access gives.
class EmulatedEndpoint final : public HidEndpoint {
public:
    explicit EmulatedEndpoint(std::weak_ptr<EmulatedDevice> device) : device_(std::move(device)) {}

    [[nodiscard]] bool write(const QByteArray& report) override;
    void startReading(ReportHandler onReport, ErrorHandler onError) override;
    [[nodiscard]] QString lastError() const override { return lastError_; }
    [[nodiscard]] bool deviceGone() const override { return gone_; }
    void close() override;

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] bool isReading() const { return open_ && reading_; }
    // From the device: one report, or the end of the stream.
    void deliver(const QByteArray& report);
    void endWithError(const QString& error);
    // The device was unplugged: the stream ends with `error` and every later write fails, also once a
    // device of the same path is back.
    void vanish(const QString& error);

private:
    std::weak_ptr<EmulatedDevice> device_;
    ReportHandler onReport_;
    ErrorHandler onError_;
    bool open_ = true;
    bool reading_ = false;
    bool gone_ = false;
    QString lastError_;
};
