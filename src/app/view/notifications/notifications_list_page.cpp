#include "view/notifications/notifications_list_page.h"

NotificationsListPage::NotificationsListPage(QWidget* parent) : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("NotificationsListPage"), parent) {}
