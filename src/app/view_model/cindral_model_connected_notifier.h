/*
 * Holds a stored flag telling whether a Cindral-edition set was ever connected. It starts from the
 * global state's saved value, and its base class is given the global state's setter and the key
 * "cindralModelConnected".
 */
#pragma once

#include "app_context.h"
#include "view_model/stored_switch_notifier.h"

// Whether a set of the Cindral edition was ever connected.
class CindralModelConnectedNotifier : public StoredFlagNotifier {
public:
    CindralModelConnectedNotifier()
        : StoredFlagNotifier(globalState().cindralModelConnected(),
                             &GlobalStateManager::setCindralModelConnected, "cindralModelConnected") {}
    static CindralModelConnectedNotifier& instance() {
        return AppContext::current().single<CindralModelConnectedNotifier>();
    }
};

// Reaches the same per-context single instance as instance().
inline CindralModelConnectedNotifier& cindralModelConnectedNotifier() {
    return CindralModelConnectedNotifier::instance();
}
