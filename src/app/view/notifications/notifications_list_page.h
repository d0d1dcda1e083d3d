#pragma once

#include "view/app/placeholder_page.h"

// The notification section of the phone layout. Until it is built it names itself.
class NotificationsListPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit NotificationsListPage(QWidget* parent = nullptr);
};
