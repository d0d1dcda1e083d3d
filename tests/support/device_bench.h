#pragma once

#include "app_context.h"
#include "device_emulator.h"
#include "log_capture.h"
#include "manual_scheduler.h"
#include "model/drivers/tavrion_device.h"
#include "model/factories/create_tavrion_device_from_hid.h"
#include "model/managers/tavrion_manager.h"
#include "recording_listener.h"

#include <memory>

// The device core on virtual time: a fresh application context whose HID access is the emulator and
// whose scheduler is manual, with one recording listener registered and every log line captured.
// Without HID access (`hidAccess` false) the context has no HID service at all, as on a host that
// cannot reach the devices.
struct DeviceBench {
    ManualScheduler clock;
    std::shared_ptr<DeviceEmulator> emulator = std::make_shared<DeviceEmulator>(clock);
    LogCapture log;
    RecordingListener listener;
    AppContext context;

    explicit DeviceBench(bool hidAccess = true) {
        // The context must not own the clock, which outlives it.
        context.provide<Scheduler>(std::shared_ptr<Scheduler>(std::shared_ptr<void>(), &clock));
        if (hidAccess) context.provide<HidApi>(emulator);
        tavrionManager().addListener(&listener);
    }

    // Starts discovery and lets the first poll and the answers to it happen.
    void start() {
        tavrionManager().start();
        settle();
    }
    // Lets every reply that is already on its way arrive (replies take a few virtual milliseconds).
    void settle() { clock.advance(std::chrono::milliseconds(50)); }
    // One more poll of the device list.
    void nextPoll() { clock.advance(std::chrono::milliseconds(1000)); }
    // A link made straight on an emulated device, without discovery.
    std::shared_ptr<TavrionDevice> openLink(const std::shared_ptr<EmulatedDevice>& device) {
        return createTavrionDeviceFromHid(device->info(), emulator->open(device->info().path),
                                          device->role() == EmulatedDevice::Role::transmitter);
    }
};
