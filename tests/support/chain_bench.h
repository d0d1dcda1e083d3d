#pragma once

#include "device_bench.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "model/managers/tavrion_list_manager.h"
#include "repositories/preferences_service.h"

#include <memory>
#include <vector>

// The device core with its stores: the bench of the emulated devices plus an open settings store and
// a secure store in memory, whose writes complete as virtual time passes. A settings store given to it
// (one that an earlier bench wrote) is opened as it is.
struct ChainBench : DeviceBench {
    std::shared_ptr<MemorySettingsStore> settings;
    std::shared_ptr<MemorySecureStore> secure = std::make_shared<MemorySecureStore>();

    explicit ChainBench(std::shared_ptr<MemorySettingsStore> store = nullptr, bool hidAccess = true)
        : DeviceBench(hidAccess), settings(store ? std::move(store) : std::make_shared<MemorySettingsStore>()) {
        context.provide<SettingsStore>(settings);
        context.provide<SecureStore>(secure);
        PreferencesService::init();
    }

    // Lets `duration` of virtual time pass in small steps, completing every store write on the way,
    // so replies, follow-up requests and writes interleave as they would on a running system.
    void run(std::chrono::milliseconds duration = std::chrono::milliseconds(100)) {
        const auto step = std::chrono::milliseconds(1);
        for (auto passed = std::chrono::milliseconds(0); passed < duration; passed += step) {
            settings->completeAll();
            secure->completeAll();
            clock.advance(step);
        }
        settings->completeAll();
        secure->completeAll();
    }

    // The command bytes the device received, in order.
    static std::vector<int> commands(const EmulatedDevice& device) {
        std::vector<int> out;
        for (auto c : device.requestedCommands()) out.push_back(c);
        return out;
    }
};
