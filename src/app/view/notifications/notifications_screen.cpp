#include "view/notifications/notifications_screen.h"

NotificationsScreen::NotificationsScreen(QWidget* parent) : PlaceholderPage(QStringLiteral("/home"), QStringLiteral("NotificationsScreen"), parent) {}
