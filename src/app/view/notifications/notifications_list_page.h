#pragma once

#include "view/notifications/notifications_section.h"

// The notification section of the narrow layout: the list fills the page, and a tap on a row marks
// its notice read and opens it on a page of its own.
class NotificationsListPage : public NotificationsSection {
    Q_OBJECT
public:
    explicit NotificationsListPage(QWidget* parent = nullptr);

protected:
    void buildList(QVBoxLayout& column, const QList<DisplayedNotification>& active,
                   const QStringList& seenIds) override;

private:
    void open(const DisplayedNotification& notice);
};
