#pragma once

#include "app_context.h"
#include "core/state_notifier.h"

// How many cached notifications the user has not read. Computed from the cache and the stored read
// marks whenever the cache changes, and again when a reader says the marks changed.
class NotificationsBadgeCountNotifier : public StateNotifier<int> {
public:
    NotificationsBadgeCountNotifier();
    static NotificationsBadgeCountNotifier& instance() {
        return AppContext::current().single<NotificationsBadgeCountNotifier>();
    }

    void invalidate();
};

inline NotificationsBadgeCountNotifier& notificationsBadgeCountProvider() {
    return NotificationsBadgeCountNotifier::instance();
}
