/*
 * Exposes the stored mascot-appearance switch as shared state. It starts from the global state's
 * current value and stores changes through setPlimbAppearance, under the name "plimbAppearance".
 */
#pragma once

#include "app_context.h"
#include "view_model/stored_switch_notifier.h"

// Whether the edition mascot is shown.
class PlimbAppearanceNotifier : public StoredSwitchNotifier {
public:
    PlimbAppearanceNotifier()
        : StoredSwitchNotifier(globalState().plimbAppearance(), &GlobalStateManager::setPlimbAppearance,
                               "plimbAppearance") {}
    static PlimbAppearanceNotifier& instance() {
        return AppContext::current().single<PlimbAppearanceNotifier>();
    }
};

inline PlimbAppearanceNotifier& plimbAppearanceNotifier() {
    return PlimbAppearanceNotifier::instance();
}
