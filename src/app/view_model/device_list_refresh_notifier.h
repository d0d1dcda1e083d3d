#pragma once

#include "app_context.h"
#include "core/state_notifier.h"

// A counter that every change of a set's record bumps, so the pages listing the sets rebuild.
class DeviceListRefreshNotifier : public StateNotifier<int> {
public:
    DeviceListRefreshNotifier() : StateNotifier(0) {}
    static DeviceListRefreshNotifier& instance() {
        return AppContext::current().single<DeviceListRefreshNotifier>();
    }

    // Returns the value before the increment.
    int bump() {
        const int before = state();
        setState(before + 1);
        return before;
    }
};

inline DeviceListRefreshNotifier& deviceListRefreshProvider() {
    return DeviceListRefreshNotifier::instance();
}
