#pragma once

#include "view/app/placeholder_page.h"

// The notification section of the desktop layout. Until it is built it names itself.
class NotificationsScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit NotificationsScreen(QWidget* parent = nullptr);
};
