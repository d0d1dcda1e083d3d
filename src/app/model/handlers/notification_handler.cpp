#include "model/handlers/notification_handler.h"

#include "model/drivers/tavrion_device.h"

// No notification has a decoder yet; each one that gets one is a case of this dispatch.
void NotificationHandler::handleNotification(const QByteArray&) {}
