/*
 * Writes read marks for notices through the settings repository and keeps the unread count and the
 * priority banners in step with them. The writes complete asynchronously, so each action carries
 * on inside the write's completion callback and touches the count, the banners or the link only
 * once the result is known. Marking everything chains the writes one id at a time through a shared
 * id list that outlives each call.
 */
#include "view_model/notifications/notification_actions.h"

#include "app_context.h"
#include "core/logger.h"
#include "platform/url_launcher.h"
#include "repositories/app_settings_repository.h"
#include "view_model/navigation_notifier.h"
#include "view_model/notifications/notification_lists.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/top_push_notify_notifier.h"

#include <QPointer>
#include <QUrl>

#include <memory>

namespace {

// Writes ids[from...] one after the other; each write starts once the one before it has completed.
void markFrom(std::shared_ptr<const QStringList> ids, qsizetype from, std::function<void(bool)> done) {
    // Every write succeeded. With an empty list this is reached at once, and the count is still
    // computed again and done gets true.
    if (from >= ids->size()) {
        notificationsBadgeCountProvider().invalidate();
        readMarksChangedForTopPushNotify();
        if (done) done(true);
        return;
    }
    AppSettingsRepository::instance().addSeenPushNotifyMessageId(
        ids->at(from), [ids, from, done = std::move(done)](const StoreResult& result) mutable {
            if (!result.ok) {
                logger().warning(QStringLiteral("Mark all as read stopped: ") + result.error);
                // The ids written before the failure stay read, and the banners move past them.
                readMarksChangedForTopPushNotify();
                if (done) done(false);
                return;
            }
            // The next write starts only from this callback, so at most one write is in flight.
            // The shared list stays alive across the chain.
            markFrom(std::move(ids), from + 1, std::move(done));
        });
}

}  // namespace

void markAllNotificationsAsRead(std::function<void(bool)> done) {
    auto ids = std::make_shared<QStringList>();
    // Notices without an id are left out, so they are never marked.
    for (const auto& notice : pushNotifyCacheProvider().state())
        if (const QString id = notificationId(notice); !id.isEmpty()) ids->append(id);
    markFrom(std::move(ids), 0, std::move(done));
}

void markNotificationAsRead(const DisplayedNotification& notice, std::function<void(bool)> done) {
    const QString id = notificationId(notice);
    // Nothing is written, yet the count is still computed again and done reports success.
    if (id.isEmpty()) {
        notificationsBadgeCountProvider().invalidate();
        if (done) done(true);
        return;
    }
    AppSettingsRepository::instance().addSeenPushNotifyMessageId(
        id, [done = std::move(done)](const StoreResult& result) {
            if (!result.ok) {
                logger().warning(QStringLiteral("Could not mark a notification read: ") + result.error);
                if (done) done(false);
                return;
            }
            // The count and the banners are updated only after a successful write.
            notificationsBadgeCountProvider().invalidate();
            readMarksChangedForTopPushNotify();
            if (done) done(true);
        });
}

bool openNotificationUrl(const QString& url) {
    const QUrl address(url, QUrl::StrictMode);
    // Strict parsing: an invalid or empty address is refused before any launcher is asked.
    if (!address.isValid() || address.isEmpty()) return false;
    // Without a registered launcher this reports false instead of looking up a service that is not
    // there.
    if (!AppContext::current().hasService<UrlLauncher>()) return false;
    return AppContext::current().service<UrlLauncher>().launch(address);
}

void openPriorityNotice(const DisplayedNotification& notice, std::function<void()> done) {
    const QString url = notice.value(QStringLiteral("url"));
    // Captures by value, since it may run later from the completion callbacks.
    const auto openLink = [url, done] {
        if (!url.isEmpty()) {
            if (!openNotificationUrl(url))
                logger().info(QStringLiteral("Could not open the notification link"));
        } else {
            navigationProvider().setState(NavigationSection::notifications);
        }
        if (done) done();
    };
    const QString id = notificationId(notice);
    const auto& settings = AppSettingsRepository::instance();
    // The whole list of read ids is read, extended by this id and written back in one write.
    QStringList seen = settings.getSeenPushNotifyMessageIds();
    // A notice without an id, or one already read, opens at once, with no write and no refresh.
    if (id.isEmpty() || seen.contains(id)) {
        openLink();
        return;
    }
    seen.append(id);
    settings.setSeenPushNotifyMessageIds(seen, [openLink, done](const StoreResult& result) {
        if (!result.ok) {
            logger().warning(QStringLiteral("Could not mark a priority notification read: ") + result.error);
            // On failure done still runs, but the link does not open and the section does not
            // change.
            if (done) done();
            return;
        }
        // The banner leaves at once; the refresh may take as long as the server does.
        readMarksChangedForTopPushNotify();
        // The banners are computed again once the refresh has finished, since the cache may have
        // changed; only then does the link open.
        pushNotifyCacheProvider().refresh([openLink] {
            topUrgentPushNotifyProvider().invalidate();
            topImportantPushNotifyProvider().invalidate();
            openLink();
        });
    });
}
