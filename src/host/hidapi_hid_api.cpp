#include "host/hidapi_hid_api.h"

#include "host/hid_reader_thread.h"

#include <QObject>

#include <array>

#include <hidapi/hidapi.h>

// The library is released once no endpoint is open any more.
struct HidapiHidApi::Library {
    int openEndpoints = 0;
    void release() {
        if (--openEndpoints == 0) hid_exit();
    }
};

namespace {
QString text(const wchar_t* s) {
    return s ? QString::fromWCharArray(s) : QString();
}

QString errorOf(hid_device* device) {
    const QString error = text(hid_error(device));
    return error.isEmpty() ? QStringLiteral("unknown HID error") : error;
}

// One open device. Reading and writing use two handles of the same device, so the reader thread and
// the UI thread never share the library's per-handle state.
class HidapiEndpoint final : public HidEndpoint {
public:
    HidapiEndpoint(hid_device* reader, hid_device* writer, std::shared_ptr<HidapiHidApi::Library> library)
        : reader_(reader), writer_(writer), library_(std::move(library)) {
        ++library_->openEndpoints;
    }
    ~HidapiEndpoint() override { close(); }

    bool write(const QByteArray& report) override {
        if (closed_) {
            lastError_ = QStringLiteral("device closed");
            return false;
        }
        const int written = hid_write(writer_, reinterpret_cast<const unsigned char*>(report.constData()),
                                      static_cast<size_t>(report.size()));
        if (written < 0) {
            lastError_ = errorOf(writer_);
            gone_ = gone_ || readerThread_.failed() || writerHandleGone();
            return false;
        }
        return true;
    }

    void startReading(ReportHandler onReport, ErrorHandler onError) override {
        if (closed_) return;
        hid_device* device = reader_;
        readerThread_.start(
            [device](std::uint8_t* buffer, std::size_t size, int timeoutMs) {
                return hid_read_timeout(device, buffer, size, timeoutMs);
            },
            [device] { return errorOf(device); }, std::move(onReport), std::move(onError));
    }

    QString lastError() const override { return lastError_; }
    bool deviceGone() const override { return gone_ || readerThread_.failed(); }

    void close() override {
        if (closed_) return;
        closed_ = true;
        // The device is released only after its reader has stopped.
        readerThread_.stop();
        hid_close(reader_);
        hid_close(writer_);
        library_->release();
    }

private:
    // A write can fail on a device that is still there (a busy or stalled endpoint); whether it has gone
    // is asked of the writing handle itself: every platform's read reports an error on a handle whose
    // device went away, also when a device of the same path has come back since. The writing handle's
    // own copy of the input reports is read by no one, so the probe takes nothing from the reader.
    bool writerHandleGone() {
        std::array<unsigned char, 64> probe{};
        return hid_read_timeout(writer_, probe.data(), probe.size(), 0) < 0;
    }

    hid_device* reader_;
    hid_device* writer_;
    std::shared_ptr<HidapiHidApi::Library> library_;
    HidReaderThread readerThread_;
    bool closed_ = false;
    bool gone_ = false;
    QString lastError_;
};
}  // namespace

HidapiHidApi::HidapiHidApi() : library_(std::make_shared<Library>()) {}

HidapiHidApi::~HidapiHidApi() = default;

std::optional<std::vector<HidDeviceInfo>> HidapiHidApi::enumerate(std::uint16_t vendorId) {
    if (hid_init() != 0) {
        lastError_ = errorOf(nullptr);
        return std::nullopt;
    }
    std::vector<HidDeviceInfo> devices;
    hid_device_info* list = hid_enumerate(vendorId, 0);
    for (const hid_device_info* d = list; d != nullptr; d = d->next) {
        devices.push_back({d->vendor_id, d->product_id, text(d->product_string), text(d->serial_number),
                           QString::fromLocal8Bit(d->path)});
    }
    hid_free_enumeration(list);
    if (library_->openEndpoints == 0) hid_exit();
    return devices;
}

std::shared_ptr<HidEndpoint> HidapiHidApi::open(const QString& path) {
    const QByteArray native = path.toLocal8Bit();
    hid_device* reader = hid_open_path(native.constData());
    if (reader == nullptr) {
        lastError_ = errorOf(nullptr);
        if (library_->openEndpoints == 0) hid_exit();
        return nullptr;
    }
    hid_device* writer = hid_open_path(native.constData());
    if (writer == nullptr) {
        lastError_ = errorOf(nullptr);
        hid_close(reader);
        if (library_->openEndpoints == 0) hid_exit();
        return nullptr;
    }
    hid_set_nonblocking(writer, 1);
    return std::make_shared<HidapiEndpoint>(reader, writer, library_);
}
