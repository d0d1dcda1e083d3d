/*
 * Keeps the unread badge count. It counts the cached items whose id is empty or missing from the
 * stored seen ids. The count is taken at construction, whenever the cache notifier emits changed,
 * and when invalidate is called.
 */
#include "view_model/notifications_badge_count_notifier.h"

#include "repositories/app_settings_repository.h"
#include "view_model/push_notify_cache_notifier.h"

namespace {

int unseenCount() {
    const auto& cache = pushNotifyCacheProvider().state();
    // An empty cache gives 0 without reading the settings. Example: ids "a", "b" and "" with seen
    // {"a"} count 2.
    if (cache.isEmpty()) return 0;
    const QStringList seen = AppSettingsRepository::instance().getSeenPushNotifyMessageIds();
    int count = 0;
    for (const auto& item : cache) {
        // The badge compares the id as it stands; an item without one is always unread.
        const QString id = item.value(QStringLiteral("id"));
        if (id.isEmpty() || !seen.contains(id)) ++count;
    }
    return count;
}

}  // namespace

NotificationsBadgeCountNotifier::NotificationsBadgeCountNotifier() : StateNotifier(unseenCount()) {
    connect(&pushNotifyCacheProvider(), &StateNotifierBase::changed, this, [this] { invalidate(); });
}

void NotificationsBadgeCountNotifier::invalidate() {
    setState(unseenCount());
}
