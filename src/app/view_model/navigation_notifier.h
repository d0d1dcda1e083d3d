#pragma once

#include "app_context.h"
#include "core/state_notifier.h"

// The main sections of the home, in page order.
enum class NavigationSection { control, settings, notifications, firmwareUpdate, diagnostic };

// Which main section the home shows; readers assign the state.
class NavigationNotifier : public StateNotifier<NavigationSection> {
public:
    NavigationNotifier() : StateNotifier(NavigationSection::control) {}
    static NavigationNotifier& instance() { return AppContext::current().single<NavigationNotifier>(); }
};

inline NavigationNotifier& navigationProvider() {
    return NavigationNotifier::instance();
}
