#pragma once

#include "app_context.h"
#include "services/push_notify_service.h"
#include "core/state_notifier.h"

#include <QList>

#include <functional>

// The notifications last fetched for this installation, kept across runs so the notification centre
// has something to show before the server answers.
class PushNotifyCacheNotifier : public StateNotifier<QList<DisplayedNotification>> {
public:
    PushNotifyCacheNotifier();
    static PushNotifyCacheNotifier& instance() {
        return AppContext::current().single<PushNotifyCacheNotifier>();
    }

    // Fetches the items for the current language, makes them the state, forgets read marks of items
    // that are gone, stores the new cache and has the unread count taken again. Without the privacy
    // agreement nothing is fetched and the cache empties; when no usable document arrives the state
    // stays as it was. `done` runs once the refresh has ended.
    void refresh(std::function<void()> done = {});

    // The stored cache text as a list of items: only a JSON array counts, and only its objects.
    [[nodiscard]] static QList<DisplayedNotification> decodeCache(const std::optional<QString>& text);

private:
    void pruneSeenMarks(const QList<DisplayedNotification>& items) const;
};

inline PushNotifyCacheNotifier& pushNotifyCacheProvider() {
    return PushNotifyCacheNotifier::instance();
}
