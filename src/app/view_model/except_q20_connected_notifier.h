#pragma once

#include "app_context.h"
#include "view_model/stored_switch_notifier.h"

// Whether a set of another model than the first was ever connected; the audio-output check switch appears
// once it was.
class ExceptQ20ConnectedNotifier : public StoredFlagNotifier {
public:
    ExceptQ20ConnectedNotifier()
        : StoredFlagNotifier(globalState().exceptQ20Connected(), &GlobalStateManager::setExceptQ20Connected,
                             "exceptQ20Connected") {}
    static ExceptQ20ConnectedNotifier& instance() {
        return AppContext::current().single<ExceptQ20ConnectedNotifier>();
    }
};

inline ExceptQ20ConnectedNotifier& exceptQ20ConnectedNotifier() {
    return ExceptQ20ConnectedNotifier::instance();
}
