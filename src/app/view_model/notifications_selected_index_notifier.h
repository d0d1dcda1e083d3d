#pragma once

#include "app_context.h"
#include "core/state_notifier.h"

#include <optional>

// The notification shown in the detail pane, or none; readers assign the state.
class NotificationsSelectedIndexNotifier : public StateNotifier<std::optional<int>> {
public:
    static NotificationsSelectedIndexNotifier& instance() {
        return AppContext::current().single<NotificationsSelectedIndexNotifier>();
    }
};

inline NotificationsSelectedIndexNotifier& notificationsSelectedIndexProvider() {
    return NotificationsSelectedIndexNotifier::instance();
}
