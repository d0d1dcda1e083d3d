#include "view_model/notifications/dismissed_push_notify_ids_notifier.h"

QString DismissedPushNotifyIdsNotifier::keyOf(const DisplayedNotification& notice) {
    const QString id = notice.value(QStringLiteral("id"));
    if (!id.isEmpty()) return id;
    return QStringLiteral("\u0001") + notice.value(QStringLiteral("title")) + QStringLiteral("\u0001") +
           notice.value(QStringLiteral("message"));
}

void DismissedPushNotifyIdsNotifier::dismiss(const DisplayedNotification& notice) {
    QSet<QString> next = state();
    next.insert(keyOf(notice));
    setState(std::move(next));
}

bool DismissedPushNotifyIdsNotifier::isDismissed(const DisplayedNotification& notice) const {
    return state().contains(keyOf(notice));
}
