#pragma once

#include "model/repositories/usb_hid_device_repository.h"
#include "model/state/device_enums.h"
#include "platform/hid_api.h"
#include "platform/scheduler.h"

#include <chrono>
#include <functional>
#include <memory>

class TavrionDevice;
class UsbHidReceiverRepository;

// Polls the HID device list once a second, opens and links every new transmitter and one receiver,
// and closes the links of devices that left the list. A link whose device went away is closed at once,
// even when the device is listed again by the next poll (pulled and put back within a second): that
// poll finds it new and gives it a new link.
class UsbHidDeviceMonitor {
public:
    using EndpointEvent = std::function<void(ZebDeviceType type, const QString& uuid)>;
    static constexpr std::chrono::milliseconds kPollInterval{1000};

    UsbHidDeviceMonitor(HidApi& hid, Scheduler& scheduler, UsbHidReceiverRepository& receivers);
    ~UsbHidDeviceMonitor();
    UsbHidDeviceMonitor(const UsbHidDeviceMonitor&) = delete;
    UsbHidDeviceMonitor& operator=(const UsbHidDeviceMonitor&) = delete;

    void setCallbacks(EndpointEvent onConnected, EndpointEvent onDisconnected);
    // Starts polling: the first list at once, each next one a second after the previous was taken.
    void start();
    [[nodiscard]] bool started() const { return started_; }
    // One poll over a listed set of devices.
    void _handleDevices(const std::vector<HidDeviceInfo>& devices);

    [[nodiscard]] UsbHidDeviceRepository& repository() { return repository_; }

private:
    void getHidDevices();
    void handleTransmitter(const HidDeviceInfo& device);
    void handleReceiver(const std::optional<HidDeviceInfo>& noted);
    // Has every lost link closed on the next turn, outside the read or write that found it lost.
    void watchForLoss(TavrionDevice& link);
    void dropLostLinks();
    void dropTransmitter(const UsbHidDeviceEntry& entry);
    void releaseReceiver();
    void connected(ZebDeviceType type, const QString& uuid) const;
    void disconnected(ZebDeviceType type, const QString& uuid) const;

    HidApi& hid_;
    Scheduler& scheduler_;
    UsbHidReceiverRepository& receivers_;
    UsbHidDeviceRepository repository_;
    EndpointEvent onConnected_;
    EndpointEvent onDisconnected_;
    bool started_ = false;
    TimerId pollTimer_ = kNoTimer;
    TimerId dropLostTimer_ = kNoTimer;
    // Links may outlive the monitor; their loss then reaches no one.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};
