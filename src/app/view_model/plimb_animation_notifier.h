/*
 * Exposes the stored mascot-animation switch as shared state. The StoredSwitchNotifier base starts
 * from the global state's current value and is given the setter that stores changes, under the
 * name "plimbAnimation".
 */
#pragma once

#include "app_context.h"
#include "view_model/stored_switch_notifier.h"

// Whether the edition mascot moves; a still picture otherwise.
class PlimbAnimationNotifier : public StoredSwitchNotifier {
public:
    PlimbAnimationNotifier()
        : StoredSwitchNotifier(globalState().plimbAnimation(), &GlobalStateManager::setPlimbAnimation,
                               "plimbAnimation") {}
    static PlimbAnimationNotifier& instance() {
        return AppContext::current().single<PlimbAnimationNotifier>();
    }
};

inline PlimbAnimationNotifier& plimbAnimationNotifier() {
    return PlimbAnimationNotifier::instance();
}
