#pragma once

#include "services/push_notify_service.h"
#include "view_model/notifications/notification_lists.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class NotificationListTile;
class NotificationsFilterToggle;

// What the notification section of both layouts shares: the consent gate, the empty state, the title
// and the header with the count, the toggle and the mark-all button, over the layout's own list. It
// builds itself anew whenever the cache, the unread count, the agreement or the selection changes;
// the toggle and the rows it shows live as long as the section.
class NotificationsSection : public QWidget {
    Q_OBJECT
public:
    enum class View { consentGate, empty, list };

    [[nodiscard]] View view() const { return view_; }
    [[nodiscard]] bool unreadOnly() const { return state_.unreadOnly(); }
    [[nodiscard]] const QList<DisplayedNotification>& shownList() const { return state_.shown(); }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] NotificationsFilterToggle* toggle() const;
    // The rows drawn now, top to bottom.
    [[nodiscard]] QList<NotificationListTile*> rows() const;
    // Presses a segment of the toggle.
    void pressToggle(bool unreadOnly);

protected:
    NotificationsSection(NotificationsLayout layout, QWidget* parent);
    // Builds the section now; the constructor of the final class calls it once.
    void rebuild();
    // The list part under the header, with the notices active at this build and the read marks now.
    virtual void buildList(QVBoxLayout& column, const QList<DisplayedNotification>& active,
                           const QStringList& seenIds) = 0;
    // The widest the header row may grow; none by default.
    [[nodiscard]] virtual int headerMaxWidth() const { return QWIDGETSIZE_MAX; }

    // The "no unread notifications" block, centred with 1 : 3 of the free height above and below.
    [[nodiscard]] QWidget* noUnreadBlock(QWidget* parent) const;
    // One row per shown notice with faint dividers, in a scrolling column.
    [[nodiscard]] QWidget* rowList(const QList<NotificationListTile*>& tiles, QWidget* parent) const;

    NotificationsListState state_;

private:
    void buildSection(QVBoxLayout& column, const QList<DisplayedNotification>& active,
                      const QStringList& seenIds);

    View view_ = View::list;
    QPointer<QWidget> content_;
    QPointer<QLabel> count_;
    QPointer<NotificationsFilterToggle> toggle_;
};
