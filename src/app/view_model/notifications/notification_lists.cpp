/*
 * Turns the active notices and the stored read marks into the rows a notification list shows and
 * the count text above it. An empty id counts as no id throughout. NotificationsListState keeps
 * its rows fixed from the first build on, and only toggle computes new ones. Toggle reads the
 * current selection against the old rows before it replaces them.
 */
#include "view_model/notifications/notification_lists.h"

#include "core/bilingual_text.h"

namespace {

constexpr BilingualText kOneItem{"1 item", "1件"};
constexpr BilingualText kItems{" items", "件"};

}  // namespace

QString notificationId(const DisplayedNotification& notice) {
    return notice.value(QStringLiteral("id"));
}

bool isNotificationRead(const DisplayedNotification& notice, const QStringList& seenIds) {
    const QString id = notificationId(notice);
    return !id.isEmpty() && seenIds.contains(id);
}

QList<DisplayedNotification> shownNotifications(bool unreadOnly, const QList<DisplayedNotification>& active,
                                                const QStringList& seenIds,
                                                const std::optional<QString>& excludedId) {
    if (!unreadOnly) return active;
    QList<DisplayedNotification> shown;
    for (const auto& notice : active) {
        const QString id = notificationId(notice);
        // Notices without an id are dropped from the Unread rows, although isNotificationRead
        // never counts them read.
        if (id.isEmpty() || (excludedId && id == *excludedId) || seenIds.contains(id)) continue;
        shown.append(notice);
    }
    return shown;
}

QString notificationCountText(qsizetype rows) {
    if (rows <= 0) return {};
    if (rows == 1) return kOneItem.text();
    // Example: 3 rows give "3" followed by the active language's text of kItems, so "3 items" in
    // English.
    return QString::number(rows) + kItems.text();
}

int activePosition(const DisplayedNotification& notice, const QList<DisplayedNotification>& active) {
    const QString id = notificationId(notice);
    for (qsizetype i = 0; i < active.size(); ++i)
        if (notificationId(active.at(i)) == id) return static_cast<int>(i);
    return -1;
}

void NotificationsListState::build(const QList<DisplayedNotification>& active, const QStringList& seenIds) {
    // The read marks are taken at every build, not only the first. A later toggle in the wide
    // layout therefore filters by the marks of the latest build.
    seenAtBuild_ = seenIds;
    // Later builds leave shown_ as it is, so rows stay put while notices are read.
    if (built_) return;
    built_ = true;
    shown_ = active;
}

void NotificationsListState::toggle(bool unreadOnly, const QList<DisplayedNotification>& active,
                                    const QStringList& seenIdsNow,
                                    NotificationsSelectedIndexNotifier& selection) {
    const bool wide = layout_ == NotificationsLayout::wide;
    // The selected index must be resolved against the list it points into before shown_ is
    // replaced below. An index out of range excludes nothing.
    const QList<DisplayedNotification>& selectable = wide ? shown_ : active;
    std::optional<QString> excluded;
    if (const auto selected = selection.state(); selected && *selected >= 0 && *selected < selectable.size())
        excluded = notificationId(selectable.at(*selected));
    unreadOnly_ = unreadOnly;
    shown_ = shownNotifications(unreadOnly, active, wide ? seenAtBuild_ : seenIdsNow, excluded);
    // In the narrow layout with "All" the selection is kept, since it indexes active, which a
    // toggle does not change.
    if (wide || unreadOnly) selection.setState(std::nullopt);
}
