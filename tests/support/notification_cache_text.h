#pragma once

#include "services/push_notify_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Notices written as the stored notification cache holds them: a JSON array of objects.
[[nodiscard]] inline QString notificationCacheText(const QList<DisplayedNotification>& items) {
    QJsonArray array;
    for (const auto& item : items) {
        QJsonObject object;
        for (auto it = item.begin(); it != item.end(); ++it) object.insert(it.key(), it.value());
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
