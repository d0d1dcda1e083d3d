#pragma once

#include "services/push_notify_service.h"

#include <QWidget>

#include <functional>

class QLabel;

// One row of a notification list: the unread dot, the title with the date at its right and the
// message's first line. Unread rows draw the date and the message bold; a selected row lies on the
// primary colour. A click, or Space or Return while the row has the focus, calls the tap action.
class NotificationListTile : public QWidget {
    Q_OBJECT
public:
    NotificationListTile(const QString& dateText, bool read, const DisplayedNotification& notice,
                         std::function<void()> onTap, bool selected, QWidget* parent = nullptr);

    // The identifier of the notice the row shows.
    [[nodiscard]] const QString& noticeId() const { return noticeId_; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString date() const;
    [[nodiscard]] QString firstLine() const;
    // The title and the message's line as drawn at the present width: shortened to end with "…" where
    // the row is too narrow for them.
    [[nodiscard]] QString shownTitle() const;
    [[nodiscard]] QString shownFirstLine() const;
    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QLabel* messageLabel() const { return message_; }
    [[nodiscard]] bool isRead() const { return read_; }
    [[nodiscard]] bool isSelected() const { return selected_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void tap();

    QString noticeId_;
    bool read_;
    bool selected_;
    std::function<void()> onTap_;
    QLabel* title_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* message_ = nullptr;
};

[[nodiscard]] NotificationListTile* notificationListTile(const QString& dateText, bool read,
                                                         const DisplayedNotification& notice,
                                                         std::function<void()> onTap, bool selected,
                                                         QWidget* parent = nullptr);
