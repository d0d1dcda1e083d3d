#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

// One notification as the notification centre shows it: the texts under "id", "title", "message",
// "url", "date" and "priority".
using DisplayedNotification = QMap<QString, QString>;

// Fetches the notification document of our server, checks its checksum and keeps the items meant for
// this installation: Windows, inside their period, in the user's language, aimed at a model that has
// been connected here and at this application version. Holds nothing between calls.
class PushNotifyService {
public:
    using Clock = std::function<QDateTime()>;
    // None when no usable document arrived; an empty list when a valid one had nothing for us.
    using Callback = std::function<void(std::optional<QList<DisplayedNotification>>)>;

    // `appVersionText` is the running version with its build number in parentheses ("1.0.0 (1)").
    explicit PushNotifyService(QString appVersionText = defaultAppVersionText(),
                               Clock now = &QDateTime::currentDateTime);

    void getActiveItemsWithIdsForDisplay(const QLocale& locale, Callback done) const;

    // "1.2.3(45)" → 1.2.3.45, "1.2(7)" → 1.2.0.7, "1.2.3" → 1.2.3.0; "0.0.0.0" when nothing is left.
    [[nodiscard]] static QStringList currentAppVersionFourSegments(const QString& appVersionText);
    [[nodiscard]] static QString defaultAppVersionText();
    // The checksum our server writes for the items of `document`.
    [[nodiscard]] static QString expectedChecksum(const nlohmann::ordered_json& document);

private:
    using Json = nlohmann::ordered_json;

    static std::optional<QList<DisplayedNotification>> itemsForDisplay(const Json& document, bool japanese,
                                                                       const QStringList& appVersion,
                                                                       const QDateTime& now);
    static bool verifyChecksum(const QList<Json>& items, const QString& checksum);
    static QString checksumOf(const QList<Json>& items);
    static QList<Json> extractItems(const Json& document);
    static QStringList extractPlatforms(const Json& item);
    static QString normalizePlatform(const QString& name);
    static bool isAfterDistributionDate(const Json& item, const QDateTime& now);
    static bool isWithinDeadline(const Json& item, const QDateTime& now);
    static QStringList parseTargetModels(const Json& item);
    static bool isTargetedByConnectedDevices(const Json& item);
    static bool isAppVersionApplicable(const Json& item, const QStringList& appVersion);

    QString appVersionText_;
    Clock now_;
};
