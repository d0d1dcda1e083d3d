#include "view/notifications/priority_push_notify_button.h"

PriorityPushNotifyButton::PriorityPushNotifyButton(PriorityLevel level, QWidget* parent)
    : QWidget(parent), level_(level) {
    setObjectName(QStringLiteral("PriorityPushNotifyButton"));
    setFixedHeight(0);
}
