/*
 * Keeps, for each priority, the first cached push notification the user has not read.
 * firstUnseen() walks the cache in order and compares each item's lower-cased priority with its
 * own. The notifier recomputes the state whenever the cache changes or
 * readMarksChangedForTopPushNotify() is called.
 */
#include "view_model/top_push_notify_notifier.h"

#include "repositories/app_settings_repository.h"
#include "view_model/push_notify_cache_notifier.h"

namespace {

std::optional<DisplayedNotification> firstUnseen(const QString& priority) {
    const auto& cache = pushNotifyCacheProvider().state();
    if (cache.isEmpty()) return std::nullopt;
    const QStringList seen = AppSettingsRepository::instance().getSeenPushNotifyMessageIds();
    for (const auto& item : cache) {
        // An item without a priority defaults to "Info", which lowers to "info". It never matches
        // "urgent" or "important".
        if (item.value(QStringLiteral("priority"), QStringLiteral("Info")).toLower() != priority) continue;
        const QString id = item.value(QStringLiteral("id")).trimmed();
        // An item without an id cannot carry a read mark, so it always counts as unread.
        if (id.isEmpty() || !seen.contains(id)) return item;
    }
    return std::nullopt;
}

}  // namespace

TopPushNotifyNotifier::TopPushNotifyNotifier(QString priority)
    : StateNotifier(firstUnseen(priority)), priority_(std::move(priority)) {
    // Cache changes alone do not cover new read marks; those come through invalidate().
    connect(&pushNotifyCacheProvider(), &StateNotifierBase::changed, this, [this] { invalidate(); });
}

void TopPushNotifyNotifier::invalidate() {
    setState(firstUnseen(priority_));
}

void readMarksChangedForTopPushNotify() {
    topUrgentPushNotifyProvider().invalidate();
    topImportantPushNotifyProvider().invalidate();
}
