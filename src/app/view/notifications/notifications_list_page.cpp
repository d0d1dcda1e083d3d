/*
 * Fills the narrow layout's list with one tile per shown notice, or with the no-unread block when
 * the unread filter leaves nothing to show. A tile is highlighted when the selected index equals
 * its notice's position in the active list, not its row. Opening a notice first writes it as read.
 * Only after a successful write does the page record the selection and push a detail page built
 * from each shown row's active position.
 */
#include "view/notifications/notifications_list_page.h"

#include "view/app/navigator.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/notifications/notification_list_tile.h"
#include "view/notifications/notifications_detail_page.h"
#include "view_model/notifications/notification_actions.h"
#include "view_model/notifications/notification_dates.h"
#include "view_model/notifications_selected_index_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <QPointer>
#include <QVBoxLayout>

NotificationsListPage::NotificationsListPage(QWidget* parent)
    : NotificationsSection(NotificationsLayout::narrow, parent) {
    setObjectName(QStringLiteral("NotificationsListPage"));
    rebuild();
}

void NotificationsListPage::buildList(QVBoxLayout& column, const QList<DisplayedNotification>& active,
                                      const QStringList& seenIds) {
    QWidget* parent = column.parentWidget();
    if (state_.unreadOnly() && state_.shown().isEmpty()) {
        column.addWidget(noUnreadBlock(parent), 1);
        return;
    }
    const std::optional<int> selected = notificationsSelectedIndexProvider().state();
    QList<NotificationListTile*> tiles;
    for (const auto& notice : state_.shown()) {
        const int position = activePosition(notice, active);
        tiles.append(notificationListTile(
            formatDateShort(notice.value(QStringLiteral("date"))), isNotificationRead(notice, seenIds),
            notice, [this, notice] { open(notice); }, selected && *selected == position));
    }
    column.addWidget(rowList(tiles, parent), 1);
}

void NotificationsListPage::open(const DisplayedNotification& notice) {
    // The page may be gone by the time the write finishes, and the QPointer turns that case into a
    // no-op. A failed write opens nothing.
    markNotificationAsRead(notice, [self = QPointer(this), notice](bool written) {
        if (!self || !written) return;
        const QList<DisplayedNotification> active = filterActiveItems(pushNotifyCacheProvider().state());
        const int position = activePosition(notice, active);
        // A notice that is no longer active has nothing left to show.
        if (position < 0) return;
        QList<int> positions;
        // One entry per shown row, in list order, with -1 for rows that are not active, so the
        // detail page steps through the same rows as the list.
        for (const auto& row : self->state_.shown()) positions.append(activePosition(row, active));
        notificationsSelectedIndexProvider().setState(position);
        Navigator* navigator = navigatorOf(self);
        if (navigator == nullptr) return;
        navigator->push(
            Route{{},
                  new NotificationsDetailPage(static_cast<int>(positions.indexOf(position)), positions),
                  RouteTransition::slideRight});
    });
}
