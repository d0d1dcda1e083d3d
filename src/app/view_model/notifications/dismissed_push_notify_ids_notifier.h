#pragma once

#include "app_context.h"
#include "core/state_notifier.h"
#include "services/push_notify_service.h"

#include <QSet>
#include <QString>

// The priority notices the user closed in this run; both banner levels share it and nothing stores
// it, so a closed notice comes back at the next start while it stays unread. A notice is kept by its
// id as it stands; one without an id cannot be closed.
class DismissedPushNotifyIdsNotifier : public StateNotifier<QSet<QString>> {
public:
    static DismissedPushNotifyIdsNotifier& instance() {
        return AppContext::current().single<DismissedPushNotifyIdsNotifier>();
    }

    void dismiss(const DisplayedNotification& notice);
    [[nodiscard]] bool isDismissed(const DisplayedNotification& notice) const;
};

inline DismissedPushNotifyIdsNotifier& localDismissedPushNotifyIdsProvider() {
    return DismissedPushNotifyIdsNotifier::instance();
}
