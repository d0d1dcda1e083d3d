#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One attached HID device as the enumeration lists it.
struct HidDeviceInfo {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    QString productString;
    QString serialNumber;
    QString path;

    // Two listings name the same device when they have the same path.
    [[nodiscard]] bool sameDevice(const HidDeviceInfo& other) const { return path == other.path; }
    // "HidDevice(vendorId: 0x2f6a, productId: 0x5a41, product: ..., serial: ..., path: ...)"
    [[nodiscard]] QString describe() const;
};

// One open HID endpoint. Reports arrive on the UI thread, one 64-byte report per call, however the
// implementation reads them; after close() nothing arrives any more.
class HidEndpoint {
public:
    using ReportHandler = std::function<void(const QByteArray& report)>;
    using ErrorHandler = std::function<void(const QString& error)>;

    virtual ~HidEndpoint() = default;

    // Writes one output report: the report id followed by its data. True when the device took it.
    [[nodiscard]] virtual bool write(const QByteArray& report) = 0;
    // Starts delivering input reports to `onReport`. A read error is delivered once to `onError`, and
    // then nothing is read from this endpoint again. Called at most once.
    virtual void startReading(ReportHandler onReport, ErrorHandler onError) = 0;
    // The text of the last failure of this endpoint.
    [[nodiscard]] virtual QString lastError() const = 0;
    // Whether a failed read or write found the device gone. An endpoint outlives nothing: a device
    // pulled and put back at once is a new device, and this endpoint stays dead.
    [[nodiscard]] virtual bool deviceGone() const = 0;
    // Stops reading and releases the device. Idempotent; also done on destruction.
    virtual void close() = 0;
};

// Access to the HID devices of the PC.
class HidApi {
public:
    virtual ~HidApi() = default;

    // The attached devices with this vendor id (0: every device), or none when the listing failed.
    [[nodiscard]] virtual std::optional<std::vector<HidDeviceInfo>> enumerate(std::uint16_t vendorId) = 0;
    // Opens the device at `path`; null on failure, with the reason in lastError().
    [[nodiscard]] virtual std::shared_ptr<HidEndpoint> open(const QString& path) = 0;
    // The text of the last failure of enumerate() or open().
    [[nodiscard]] virtual QString lastError() const = 0;
};
