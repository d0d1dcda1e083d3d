#pragma once

#include "services/push_notify_service.h"
#include "view_model/notifications_selected_index_notifier.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The id of a notice as it stands; "" when it has none.
[[nodiscard]] QString notificationId(const DisplayedNotification& notice);
// A notice is read when it has an id and the seen-id list holds it; one without an id never is.
[[nodiscard]] bool isNotificationRead(const DisplayedNotification& notice, const QStringList& seenIds);

// The rows a list shows after its toggle was pressed: everything active for "All"; for "Unread" the
// active notices with an id that are not read, leaving out `excludedId` (the one being looked at).
[[nodiscard]] QList<DisplayedNotification> shownNotifications(bool unreadOnly,
                                                              const QList<DisplayedNotification>& active,
                                                              const QStringList& seenIds,
                                                              const std::optional<QString>& excludedId);

// "" for no rows, "1 item", else the number followed by " items", in the active language.
[[nodiscard]] QString notificationCountText(qsizetype rows);

// The position in `active` of the first notice with the id of `notice`; -1 when none has it.
[[nodiscard]] int activePosition(const DisplayedNotification& notice,
                                 const QList<DisplayedNotification>& active);

// Which layout a list page belongs to: the selection means a position in the active list in the narrow
// one, a position in the shown list in the wide one.
enum class NotificationsLayout { narrow, wide };

// What a list page keeps between its builds: the toggle and the rows it shows. The rows are fixed at
// the first build and change only when the toggle is pressed, so a notice read meanwhile stays listed
// (drawn as read) until the user asks for a new list.
class NotificationsListState {
public:
    explicit NotificationsListState(NotificationsLayout layout) : layout_(layout) {}

    // Called at every build with the list active then and the read marks stored then.
    void build(const QList<DisplayedNotification>& active, const QStringList& seenIds);
    // The toggle pressed with "Unread" (true) or "All" (false): new rows, and the selection cleared
    // where the layout asks for it.
    void toggle(bool unreadOnly, const QList<DisplayedNotification>& active, const QStringList& seenIdsNow,
                NotificationsSelectedIndexNotifier& selection);

    [[nodiscard]] bool unreadOnly() const { return unreadOnly_; }
    [[nodiscard]] const QList<DisplayedNotification>& shown() const { return shown_; }
    [[nodiscard]] bool built() const { return built_; }

private:
    NotificationsLayout layout_;
    bool unreadOnly_ = false;
    bool built_ = false;
    QList<DisplayedNotification> shown_;
    QStringList seenAtBuild_;
};
