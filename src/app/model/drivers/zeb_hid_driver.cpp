/*
 * Sorts enumerated HID devices into receiver, transmitter or none by vendor and product id,
 * derives the key each endpoint is kept under, and wraps one opened endpoint as a transport. A
 * frame is sent with the output report id put in front of it, and input reports go to a handler
 * through the endpoint's reader, which is started at most once. A write that finds the device gone
 * and a read that ends both go to reportLost, which calls the lost handler only the first time.
 * The endpoint is closed when the driver is destroyed.
 */
#include "model/drivers/zeb_hid_driver.h"

#include "model/state/model_catalogue.h"
#include "model/utils/protocol_constants.h"
#include "core/logger.h"

// Other vendors are rejected first. The first model's id is accepted on the id alone, but the
// second and third transmitter ids also need the product string to pass isKnownTransmitter.
HidEndpointRole hidEndpointRole(const HidDeviceInfo& device) {
    if (device.vendorId != kTavrionVendorId) return HidEndpointRole::none;
    switch (device.productId) {
        case kProductIdReceiver:
            return HidEndpointRole::receiver;
        case kProductIdFirstModel:
            return HidEndpointRole::transmitter;
        case kProductIdTransmitter2:
        case kProductIdTransmitter3:
            return isKnownTransmitter(device.productId, device.productString) ? HidEndpointRole::transmitter
                                                                              : HidEndpointRole::none;
        default:
            return HidEndpointRole::none;
    }
}

// Example: a first-model device with product string S gets "UUID-S", and a receiver is keyed by
// its path. A Q50 with no serial number falls back to its product string.
QString getUuidForDevice(const HidDeviceInfo& device) {
    const QLatin1String q50(modelEdition(Model::xvq50).productString);
    const QLatin1String q20s(modelEdition(Model::xvq20s).productString);
    // Tested in this order, so a P3 device with the Q20S string is accepted but gets "Demo".
    if (device.productId == kProductIdFirstModel) return QStringLiteral("UUID-") + device.productString;
    if (device.productId == kProductIdReceiver) return device.path;
    if (device.productId == kProductIdTransmitter2 && device.productString == q20s)
        return QStringLiteral("UUID-") + device.productString;
    if ((device.productId == kProductIdTransmitter2 || device.productId == kProductIdTransmitter3) &&
        device.productString == q50)
        return device.serialNumber.isEmpty() ? device.productString : device.serialNumber;
    return QStringLiteral("Demo");
}

ZebHidDriver::ZebHidDriver(HidDeviceInfo device, std::shared_ptr<HidEndpoint> endpoint, bool isTransmitter)
    : ZebDriver(isTransmitter), hidDevice(std::move(device)), endpoint_(std::move(endpoint)) {}

ZebHidDriver::~ZebHidDriver() {
    if (endpoint_) endpoint_->close();
}

// The receiver's suffix is joined straight onto the product string with no space between them, and
// an unknown id reads as "Demo".
QString ZebHidDriver::getProductName() const {
    switch (hidDevice.productId) {
        case kProductIdReceiver:
            return hidDevice.productString + QStringLiteral("(RX)");
        case kProductIdFirstModel:
        case kProductIdTransmitter2:
        case kProductIdTransmitter3:
            return hidDevice.productString;
        default:
            return QStringLiteral("Demo");
    }
}

// With no endpoint held, nothing is written and lost is not reported.
bool ZebHidDriver::send(const QByteArray& frame) {
    if (!endpoint_) {
        logger().info(QStringLiteral("send: device not open"));
        return false;
    }
    // The report is the output report id byte followed by the frame. Reserving one byte more than
    // the frame means the two appends need only one allocation.
    QByteArray report;
    report.reserve(frame.size() + 1);
    report.append(static_cast<char>(kOutputReportId));
    report.append(frame);
    if (!endpoint_->write(report)) {
        logger().info(QStringLiteral("send: write failed (%1)").arg(endpoint_->lastError()));
        // A device that has gone takes nothing more through this endpoint, even once it is back.
        if (endpoint_->deviceGone()) reportLost(QStringLiteral("write failed, device gone"));
        return false;
    }
    return true;
}

void ZebHidDriver::startSequence(ReportHandler handler) {
    // A second call once reading has started does nothing, so the first handler stays in use;
    // nothing in this file ever clears reading_.
    if (!endpoint_ || reading_) return;
    reading_ = true;
    // The error callback captures this, so it must not run after the driver is destroyed.
    endpoint_->startReading(std::move(handler), [this](const QString& error) {
        logger().info(QStringLiteral("receive: Disconnected (") + error + QLatin1Char(')'));
        // Nothing is read from this endpoint again: a link on it could only wait for replies in vain.
        reportLost(QStringLiteral("read failed: ") + error);
    });
}
