#pragma once

#include "app_context.h"
#include "memory_settings_store.h"
#include "repositories/preferences_service.h"

#include <memory>

// A fresh application context whose settings store is open and held in memory: what every test of
// code that reads or writes a stored setting starts from.
struct OpenSettings {
    AppContext context;
    std::shared_ptr<MemorySettingsStore> store = std::make_shared<MemorySettingsStore>();

    OpenSettings() {
        context.provide<SettingsStore>(store);
        PreferencesService::init();
    }
};
