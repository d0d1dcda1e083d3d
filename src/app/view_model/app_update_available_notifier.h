#pragma once

#include "app_context.h"
#include "core/state_notifier.h"

// Whether a newer application is published; the root application sets it after its version check.
class AppUpdateAvailableNotifier : public StateNotifier<bool> {
public:
    AppUpdateAvailableNotifier() : StateNotifier(false) {}
    static AppUpdateAvailableNotifier& instance() {
        return AppContext::current().single<AppUpdateAvailableNotifier>();
    }
};

inline AppUpdateAvailableNotifier& appUpdateAvailableProvider() {
    return AppUpdateAvailableNotifier::instance();
}
