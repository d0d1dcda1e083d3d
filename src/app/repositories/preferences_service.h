#pragma once

#include "platform/store_result.h"

// Opens the per-user settings store once per run (start-up does it before anything else) and clears
// it for the application reset.
class PreferencesService {
public:
    PreferencesService() = delete;

    // Opens the store unless it is already open; true when it is open afterwards.
    static bool init();
    [[nodiscard]] static bool isOpened();
    // Removes every stored setting; completes when the store has done so. Nothing is stored after it
    // in this run.
    static void clearAll(StoreCallback done = {});
};
