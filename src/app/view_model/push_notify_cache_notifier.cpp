#include "view_model/push_notify_cache_notifier.h"

#include "core/logger.h"
#include "model/utils/external_json.h"
#include "repositories/app_settings_repository.h"
#include "services/server_document.h"
#include "view_model/locale_notifier.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

PushNotifyCacheNotifier::PushNotifyCacheNotifier()
    : StateNotifier(decodeCache(AppSettingsRepository::instance().getPushNotifyCacheString())) {}

QList<DisplayedNotification> PushNotifyCacheNotifier::decodeCache(const std::optional<QString>& text) {
    QList<DisplayedNotification> items;
    if (!text || text->isEmpty()) return items;
    const auto document = ExternalJson::parse(text->toStdString());
    if (!document || !document->is_array()) return items;
    for (const auto& entry : *document) {
        if (!entry.is_object()) continue;
        DisplayedNotification item;
        for (const auto& [key, value] : entry.items())
            item.insert(QString::fromStdString(key), ServerDocument::textOf(value));
        items.append(item);
    }
    return items;
}

namespace {

QString encodeCache(const QList<DisplayedNotification>& items) {
    QJsonArray array;
    for (const auto& item : items) {
        QJsonObject object;
        for (auto it = item.begin(); it != item.end(); ++it) object.insert(it.key(), it.value());
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

}  // namespace

void PushNotifyCacheNotifier::refresh(std::function<void()> done) {
    if (!privacyPolicyAgreementNotifier().state()) {
        setState({});
        if (done) done();
        return;
    }
    PushNotifyService().getActiveItemsWithIdsForDisplay(
        localeProvider().state(),
        [self = QPointer(this), done = std::move(done)](std::optional<QList<DisplayedNotification>> items) {
            // The answer may come after the holder's context has ended (a test's); then nobody listens.
            if (!self) return;
            if (!items) {
                logger().warning(QStringLiteral("Notification cache kept: no usable notification document"));
            } else {
                self->setState(*items);
                self->pruneSeenMarks(*items);
                AppSettingsRepository::instance().setPushNotifyCacheString(encodeCache(*items));
                // The same list back changes no state, yet the read marks may have changed since the
                // count was taken (a banner's tap marks its notice read before it refreshes): every
                // answered refresh counts again.
                notificationsBadgeCountProvider().invalidate();
            }
            if (done) done();
        });
}

void PushNotifyCacheNotifier::pruneSeenMarks(const QList<DisplayedNotification>& items) const {
    const auto& settings = AppSettingsRepository::instance();
    const QStringList seen = settings.getSeenPushNotifyMessageIds();
    if (seen.isEmpty()) return;
    QStringList current;
    for (const auto& item : items) {
        const QString id = item.value(QStringLiteral("id")).trimmed();
        if (!id.isEmpty()) current.append(id);
    }
    QStringList kept;
    for (const QString& id : seen)
        if (current.contains(id)) kept.append(id);
    // What is kept is taken from what was seen, so it differs exactly when a mark was dropped.
    if (kept.size() != seen.size()) settings.setSeenPushNotifyMessageIds(kept);
}
