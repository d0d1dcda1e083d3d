/*
 * Forwards each write to the emulated device and hands the device's reports to the handlers set by
 * startReading. The device is held only through a weak pointer, so once it is destroyed every
 * write fails as closed. After vanish() every write fails as disconnected, because gone_ is never
 * cleared. close() drops both handlers, so no report or error reaches the caller after it.
 */
#include "emulated_endpoint.h"

#include "emulated_device.h"

bool EmulatedEndpoint::write(const QByteArray& report) {
    auto device = device_.lock();
    if (!open_ || !device) {
        lastError_ = QStringLiteral("device closed");
        return false;
    }
    if (gone_) {
        lastError_ = QStringLiteral("device disconnected");
        return false;
    }
    if (!device->receive(report)) {
        lastError_ = QStringLiteral("emulated write failure");
        return false;
    }
    return true;
}

void EmulatedEndpoint::startReading(ReportHandler onReport, ErrorHandler onError) {
    if (!open_ || reading_) return;
    reading_ = true;
    onReport_ = std::move(onReport);
    onError_ = std::move(onError);
}

void EmulatedEndpoint::close() {
    open_ = false;
    reading_ = false;
    onReport_ = nullptr;
    onError_ = nullptr;
}

void EmulatedEndpoint::deliver(const QByteArray& report) {
    if (!isReading()) return;
    // The handler may close this endpoint; keep a copy of it for the call.
    const ReportHandler handler = onReport_;
    handler(report);
}

void EmulatedEndpoint::endWithError(const QString& error) {
    if (!isReading()) return;
    reading_ = false;
    // reading_ is cleared and both handlers are released before the call, so the stream ends at
    // most once and the error handler may start a new read on this still-open endpoint.
    const ErrorHandler handler = std::move(onError_);
    onReport_ = nullptr;
    if (handler) handler(error);
}

void EmulatedEndpoint::vanish(const QString& error) {
    gone_ = true;
    endWithError(error);
}
