#pragma once

#include "app_context.h"
#include "core/state_notifier.h"
#include "services/push_notify_service.h"

#include <QSet>
#include <QString>

// The priority notices the user closed in this run; both banner levels share it and nothing stores
// it, so a closed notice comes back at the next start while it stays unread. A notice without an id
// is kept by its title and message, so its close button hides it too.
class DismissedPushNotifyIdsNotifier : public StateNotifier<QSet<QString>> {
public:
    static DismissedPushNotifyIdsNotifier& instance() {
        return AppContext::current().single<DismissedPushNotifyIdsNotifier>();
    }

    void dismiss(const DisplayedNotification& notice);
    [[nodiscard]] bool isDismissed(const DisplayedNotification& notice) const;

    // The key a notice is kept under: its id, or for one without an id its title and message behind a
    // mark no trimmed id begins with.
    [[nodiscard]] static QString keyOf(const DisplayedNotification& notice);
};

inline DismissedPushNotifyIdsNotifier& localDismissedPushNotifyIdsProvider() {
    return DismissedPushNotifyIdsNotifier::instance();
}
