#include "view_model/notifications/dismissed_push_notify_ids_notifier.h"

namespace {

QString idOf(const DisplayedNotification& notice) {
    return notice.value(QStringLiteral("id"));
}

}  // namespace

void DismissedPushNotifyIdsNotifier::dismiss(const DisplayedNotification& notice) {
    // A notice without an id cannot be told from the next one without an id: its cross does nothing.
    const QString id = idOf(notice);
    if (id.isEmpty()) return;
    QSet<QString> next = state();
    next.insert(id);
    setState(std::move(next));
}

bool DismissedPushNotifyIdsNotifier::isDismissed(const DisplayedNotification& notice) const {
    const QString id = idOf(notice);
    return !id.isEmpty() && state().contains(id);
}
