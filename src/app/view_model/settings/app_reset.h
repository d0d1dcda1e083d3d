#pragma once

#include "platform/store_result.h"

// The application reset: the settings store and the secure store (the list of sets) emptied, so that
// the next start behaves as the first one after installation.
class AppReset {
public:
    AppReset() = delete;

    // Stops every write of this run first (a list save still waiting is dropped, later ones are refused
    // with a log line), then clears the settings store and then the secure store, one after the other.
    // `done` gets the first failure, which ends the reset at that step (what was removed stays removed),
    // or success once both stores are empty.
    static void clearStores(StoreCallback done);
};
