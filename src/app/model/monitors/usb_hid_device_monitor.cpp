/*
 * Polls the HID list for the vendor's devices and keeps two kinds of link. Transmitters go in
 * repository_, any number of them. At most one receiver is held in receivers_. A new device is
 * reported connected before it is opened, and a failed open reports it disconnected again without
 * keeping it. Devices missing from a poll, or whose links report loss, are closed and reported
 * disconnected. Loss handling runs on a zero-delay scheduler turn, and lifetime_ lets links that
 * outlive the monitor ignore it.
 */
#include "model/monitors/usb_hid_device_monitor.h"

#include "model/drivers/tavrion_device.h"
#include "model/drivers/zeb_hid_driver.h"
#include "model/factories/create_tavrion_device_from_hid.h"
#include "model/repositories/usb_hid_receiver_repository.h"
#include "model/utils/protocol_constants.h"
#include "core/logger.h"

UsbHidDeviceMonitor::UsbHidDeviceMonitor(HidApi& hid, Scheduler& scheduler,
                                         UsbHidReceiverRepository& receivers)
    : hid_(hid), scheduler_(scheduler), receivers_(receivers) {}

// Both pending timers are cancelled so no scheduled callback reaches a destroyed monitor.
UsbHidDeviceMonitor::~UsbHidDeviceMonitor() {
    cancelTimer(scheduler_, pollTimer_);
    cancelTimer(scheduler_, dropLostTimer_);
}

void UsbHidDeviceMonitor::setCallbacks(EndpointEvent onConnected, EndpointEvent onDisconnected) {
    onConnected_ = std::move(onConnected);
    onDisconnected_ = std::move(onDisconnected);
}

void UsbHidDeviceMonitor::start() {
    // Without this guard a second start would begin a second, parallel chain of polls.
    if (started_) return;
    started_ = true;
    pollTimer_ = scheduler_.singleShot(std::chrono::milliseconds(0), [this] { getHidDevices(); });
}

void UsbHidDeviceMonitor::getHidDevices() {
    // The timer that fired is spent, so its id is cleared before a new one is taken.
    pollTimer_ = kNoTimer;
    const auto devices = hid_.enumerate(kTavrionVendorId);
    // A failed listing costs one poll, not discovery for the rest of the run.
    pollTimer_ = scheduler_.singleShot(kPollInterval, [this] { getHidDevices(); });
    if (!devices) {
        logger().error(QStringLiteral("HID enumeration failed: ") + hid_.lastError());
        return;
    }
    _handleDevices(*devices);
}

void UsbHidDeviceMonitor::_handleDevices(const std::vector<HidDeviceInfo>& devices) {
    // If a poll lists several receivers, the last one listed is the one kept.
    std::optional<HidDeviceInfo> notedReceiver;
    for (const HidDeviceInfo& device : devices) {
        switch (hidEndpointRole(device)) {
            case HidEndpointRole::transmitter:
                // Known transmitters are skipped, so each one gets a link only once.
                if (!repository_.containsDevice(device)) handleTransmitter(device);
                break;
            case HidEndpointRole::receiver:
                notedReceiver = device;
                break;
            case HidEndpointRole::none:
                break;
        }
    }
    // Runs after new transmitters were added, so they are in the list and stay. Each entry whose
    // device is not listed goes through dropTransmitter.
    repository_.removeMissingDevices(devices,
                                     [this](const UsbHidDeviceEntry& entry) { dropTransmitter(entry); });
    // Runs even when no receiver was listed: nullopt releases a held receiver.
    handleReceiver(notedReceiver);
}

void UsbHidDeviceMonitor::dropTransmitter(const UsbHidDeviceEntry& entry) {
    // Listeners learn of the loss before the link is closed.
    disconnected(ZebDeviceType::transmitter, getUuidForDevice(entry.hidDevice));
    if (entry.device) entry.device->close();
    logger().debug(QStringLiteral("TX: Disconnected: ") + entry.hidDevice.describe());
}

void UsbHidDeviceMonitor::releaseReceiver() {
    // Copied because clear() below empties hidDevice. Both callers check hidDevice first.
    const HidDeviceInfo held = *receivers_.hidDevice;
    disconnected(ZebDeviceType::neckspeaker, getUuidForDevice(held));
    if (receivers_.device) receivers_.device->close();
    receivers_.clear();
    logger().debug(QStringLiteral("RX: Disconnected: ") + held.describe());
}

void UsbHidDeviceMonitor::watchForLoss(TavrionDevice& link) {
    // Once the monitor is gone the weak pointer is expired and the handler does nothing. A pending
    // dropLostTimer_ merges several losses in one turn into one pass.
    link.setLostHandler([this, alive = std::weak_ptr<int>(lifetime_)] {
        if (alive.expired() || dropLostTimer_ != kNoTimer) return;
        dropLostTimer_ = scheduler_.singleShot(std::chrono::milliseconds(0), [this] {
            dropLostTimer_ = kNoTimer;
            dropLostLinks();
        });
    });
}

void UsbHidDeviceMonitor::dropLostLinks() {
    // The set is reported gone until a poll finds its device again and its new link is up.
    repository_.removeLostDevices([this](const UsbHidDeviceEntry& entry) { dropTransmitter(entry); });
    // The receiver is released only when its own link reports lost.
    if (receivers_.hidDevice && receivers_.device && receivers_.device->lost()) releaseReceiver();
}

void UsbHidDeviceMonitor::handleTransmitter(const HidDeviceInfo& device) {
    const QString uuid = getUuidForDevice(device);
    logger().info(QStringLiteral("TX: Connected: ") + device.describe());
    // Connected is sent before the open, so a failed open yields a connected/disconnected pair.
    connected(ZebDeviceType::transmitter, uuid);
    auto endpoint = hid_.open(device.path);
    if (!endpoint) {
        // Not stored: the next poll finds it new again and tries once more.
        logger().error(QStringLiteral("TX: Failed to open %1: %2").arg(device.path, hid_.lastError()));
        disconnected(ZebDeviceType::transmitter, uuid);
        return;
    }
    auto link = createTavrionDeviceFromHid(device, std::move(endpoint), true);
    watchForLoss(*link);
    (void)link->authenticationRequest();
    // Storing the entry makes containsDevice skip this device on later polls.
    repository_.add({device, std::move(link)});
}

void UsbHidDeviceMonitor::handleReceiver(const std::optional<HidDeviceInfo>& noted) {
    // With none held and one listed, it is opened. With one held and none listed, it is released.
    if (!receivers_.hidDevice && noted) {
        const QString uuid = getUuidForDevice(*noted);
        // Held before the open; cleared again if the open fails.
        receivers_.hidDevice = noted;
        logger().info(QStringLiteral("RX: Connected: ") + noted->describe());
        connected(ZebDeviceType::neckspeaker, uuid);
        auto endpoint = hid_.open(noted->path);
        if (!endpoint) {
            // Like a transmitter that fails: reported gone, not held, tried again at the next poll.
            logger().error(QStringLiteral("RX: Failed to open %1: %2").arg(noted->path, hid_.lastError()));
            disconnected(ZebDeviceType::neckspeaker, uuid);
            receivers_.clear();
            return;
        }
        receivers_.device = createTavrionDeviceFromHid(*noted, std::move(endpoint), false);
        watchForLoss(*receivers_.device);
        (void)receivers_.device->authenticationRequest();
    } else if (receivers_.hidDevice && !noted) {
        releaseReceiver();
    }
    // One held and one listed: nothing, even when the listed one is another receiver.
}

void UsbHidDeviceMonitor::connected(ZebDeviceType type, const QString& uuid) const {
    if (onConnected_) onConnected_(type, uuid);
}

void UsbHidDeviceMonitor::disconnected(ZebDeviceType type, const QString& uuid) const {
    if (onDisconnected_) onDisconnected_(type, uuid);
}
