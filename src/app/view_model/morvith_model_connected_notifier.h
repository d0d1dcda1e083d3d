#pragma once

#include "app_context.h"
#include "view_model/stored_switch_notifier.h"

// Whether a set of the Morvith edition was ever connected; the mascot switches appear once it was.
class MorvithModelConnectedNotifier : public StoredFlagNotifier {
public:
    MorvithModelConnectedNotifier()
        : StoredFlagNotifier(globalState().morvithModelConnected(),
                             &GlobalStateManager::setMorvithModelConnected, "mvModelConnected") {}
    static MorvithModelConnectedNotifier& instance() {
        return AppContext::current().single<MorvithModelConnectedNotifier>();
    }
};

inline MorvithModelConnectedNotifier& morvithModelConnectedNotifier() {
    return MorvithModelConnectedNotifier::instance();
}
