/*
 * Fetches the notification document over HTTP and turns its items into DisplayedNotification maps
 * for the caller's language. The response handler strips a byte-order mark and parses a JSON
 * object. itemsForDisplay then checks the checksum over all items before filtering any, so one
 * altered field rejects the whole document. An item is kept only if it lists Windows, lies between
 * its distribution date and deadline by the injected clock, has a message in the chosen language,
 * targets a model from the connected-model history, and fits the version range. Only the version
 * text and clock are stored.
 */
#include "services/push_notify_service.h"

#include "app_context.h"
#include "core/logger.h"
#include "platform/http_client.h"
#include "repositories/app_settings_repository.h"
#include "services/app_config.h"
#include "services/four_part_version.h"
#include "services/server_document.h"

#include <QRegularExpression>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Shorthand for reading a key as text; an absent key or null gives an empty string.
QString text(const nlohmann::ordered_json& item, const char* key) {
    return ServerDocument::textAt(item, key);
}

// A plain date ("2025-04-30") means that local day, from its first to its last millisecond; anything
// else must be an ISO 8601 date-time, kept in the zone it names.
std::optional<QDateTime> parseMoment(const QString& value, bool endOfDay, QString& error) {
    // The pattern only checks the digit layout; QDate then rejects impossible days such as month
    // 13 or day 31 of a 30-day month.
    static const QRegularExpression plainDate(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (plainDate.match(value).hasMatch()) {
        const QDate day = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid()) {
            error = QStringLiteral("no such day");
            return std::nullopt;
        }
        // The deadline check passes endOfDay, so a plain-day deadline still holds until
        // 23:59:59.999 local time, while a plain-day start holds from 00:00.
        return QDateTime(day, endOfDay ? QTime(23, 59, 59, 999) : QTime(0, 0));
    }
    QDateTime moment = QDateTime::fromString(value, Qt::ISODateWithMs);
    // A retry with the space at index 10 replaced by 'T' also accepts date-times written with a
    // space between the date and the time.
    if (!moment.isValid() && value.size() > 10 && value[10] == QLatin1Char(' '))
        moment = QDateTime::fromString(QString(value).replace(10, 1, QLatin1Char('T')), Qt::ISODateWithMs);
    if (!moment.isValid()) {
        error = QStringLiteral("not an ISO 8601 date-time");
        return std::nullopt;
    }
    return moment;
}

// An empty bound always holds; one that does not parse never does (logged with `failure`).
bool momentHolds(const QString& raw, bool endOfDay, const char* failure,
                 const std::function<bool(const QDateTime&)>& holds) {
    const QString value = raw.trimmed();
    // A missing key, null, or whitespace-only value counts as no bound, so it always holds.
    if (value.isEmpty()) return true;
    QString error;
    const auto moment = parseMoment(value, endOfDay, error);
    if (!moment) {
        logger().warning(QLatin1String(failure) + value + QStringLiteral(" (") + error + QLatin1Char(')'));
        return false;
    }
    return holds(*moment);
}
}  // namespace

PushNotifyService::PushNotifyService(QString appVersionText, Clock now)
    : appVersionText_(std::move(appVersionText)), now_(std::move(now)) {}

// The two build macros are joined at compile time into the "version (build)" form that
// currentAppVersionFourSegments parses.
QString PushNotifyService::defaultAppVersionText() {
    return QStringLiteral(TAVRION_VERSION " (" TAVRION_BUILD_NUMBER ")");
}

void PushNotifyService::getActiveItemsWithIdsForDisplay(const QLocale& locale, Callback done) const {
    // Only a Japanese locale selects the _jp keys; every other language gets the _en texts.
    const bool japanese = locale.language() == QLocale::Japanese;
    const QStringList appVersion = currentAppVersionFourSegments(appVersionText_);
    AppContext::current().service<HttpClient>().get(
        QUrl(AppConfig::zebPushNotifyUrl()), ServerDocument::kRequestTimeout,
        [japanese, appVersion, now = now_, done = std::move(done)](const HttpResponse& response) {
            // An unanswered request, including one past kRequestTimeout, yields none rather than
            // an empty list.
            if (!response.answered()) {
                logger().warning(QStringLiteral("getActiveItemsWithIdsForDisplay error: ") + response.error);
                return done(std::nullopt);
            }
            if (response.status != 200) {
                logger().warning(QStringLiteral("Push notify fetch failed: status %1").arg(response.status));
                return done(std::nullopt);
            }
            // The document is UTF-8 whatever the server declares, possibly behind one byte-order mark.
            QByteArray body = response.body;
            if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
            const auto document = ServerDocument::parseObject(body);
            if (!document) {
                logger().warning(QStringLiteral(
                    "getActiveItemsWithIdsForDisplay error: the document is not a JSON object"));
                return done(std::nullopt);
            }
            // The clock is read when the response arrives, not when the request was made.
            done(itemsForDisplay(*document, japanese, appVersion, now()));
        });
}

std::optional<QList<DisplayedNotification>> PushNotifyService::itemsForDisplay(const Json& document,
                                                                               bool japanese,
                                                                               const QStringList& appVersion,
                                                                               const QDateTime& now) {
    const QString checksum = text(document, "checksum");
    // A document without a checksum is rejected whole, even if its items look valid.
    if (checksum.isEmpty()) {
        logger().warning(QStringLiteral("Push notify checksum missing"));
        return std::nullopt;
    }
    const QList<Json> items = extractItems(document);
    // Items for every platform take part in the checksum, so it is verified before any filtering.
    if (!verifyChecksum(items, checksum)) {
        logger().warning(QStringLiteral("Push notify checksum mismatch"));
        return std::nullopt;
    }
    const char* titleKey = japanese ? "title_jp" : "title_en";
    const char* messageKey = japanese ? "message_jp" : "message_en";
    const char* urlKey = japanese ? "url_jp" : "url_en";
    QList<DisplayedNotification> shown;
    for (const Json& item : items) {
        if (!extractPlatforms(item).contains(QLatin1String("windows"))) continue;
        // An unparsable date or deadline excludes the item and is logged.
        if (!isAfterDistributionDate(item, now) || !isWithinDeadline(item, now)) continue;
        const QString message = text(item, messageKey).trimmed();
        // An item is skipped when the chosen language has no message, even if the other language
        // has one.
        if (message.isEmpty()) continue;
        if (!isTargetedByConnectedDevices(item) || !isAppVersionApplicable(item, appVersion)) continue;

        QString url = text(item, urlKey).trimmed();
        // A refused link removes only the link; the notification itself is still shown.
        if (!url.isEmpty() && !ServerDocument::isWebAddress(url)) {
            // A notification may only link to a web page.
            logger().warning(QStringLiteral("Push notify link refused: ") + url);
            url.clear();
        }
        const QString priority = text(item, "priority").trimmed();
        // The id and title are trimmed, but the date is passed on as raw text. An empty priority
        // is shown as "Info".
        shown.append({{QStringLiteral("id"), text(item, "message_id").trimmed()},
                      {QStringLiteral("title"), text(item, titleKey).trimmed()},
                      {QStringLiteral("message"), message},
                      {QStringLiteral("url"), url},
                      {QStringLiteral("date"), text(item, "date")},
                      {QStringLiteral("priority"), priority.isEmpty() ? QStringLiteral("Info") : priority}});
    }
    return shown;
}

QList<nlohmann::ordered_json> PushNotifyService::extractItems(const Json& document) {
    // Without an "items" array the document itself is the single item, minus its checksum and
    // items keys. Non-object array entries are dropped, so they are neither shown nor checksummed.
    const auto items = document.find("items");
    if (items == document.end() || !items->is_array()) {
        Json single = document;
        single.erase("checksum");
        single.erase("items");
        return {single};
    }
    QList<Json> objects;
    for (const Json& entry : *items)
        if (entry.is_object()) objects.append(entry);
    return objects;
}

// Uses the same extraction as itemsForDisplay, so its result is exactly what verifyChecksum
// compares.
QString PushNotifyService::expectedChecksum(const Json& document) {
    return checksumOf(extractItems(document));
}

bool PushNotifyService::verifyChecksum(const QList<Json>& items, const QString& checksum) {
    return checksumOf(items) == checksum;
}

QString PushNotifyService::checksumOf(const QList<Json>& items) {
    QString signedText;
    // The pieces are appended with no separators, in a fixed order that must match the server's.
    auto add = [&signedText](const QString& piece) { signedText += piece; };
    for (const Json& item : items) {
        QStringList platforms = extractPlatforms(item);
        // Platforms are sorted, so the order the server lists them in does not change the
        // checksum.
        platforms.sort();
        add(platforms.join(QLatin1Char(',')));
        add(text(item, "message_id"));
        const auto priority = item.find("priority");
        // A missing or null priority signs as "Info", the same default the display uses; any other
        // value signs as its text form.
        add(priority == item.end() || priority->is_null() ? QStringLiteral("Info")
                                                          : ServerDocument::textOf(*priority));
        for (const char* key : {"title_jp", "title_en", "message_jp", "message_en", "url_jp", "url_en",
                                "target_appversion_min", "target_appversion_max", "deadline", "date"})
            add(text(item, key));
        QStringList models = parseTargetModels(item);
        // The sort is case-insensitive and stable, so names differing only in case keep their
        // document order and their original case.
        std::stable_sort(models.begin(), models.end(),
                         [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
        add(models.join(QLatin1Char(',')));
    }
    // The build's prefix goes before the UTF-8 text, and the MD5 of both is compared as lower-case
    // hex.
    return ServerDocument::md5Hex(ServerDocument::checksumPrefix() + signedText.toUtf8());
}

// Unknown names are dropped and each normalized name is kept once, so ["mac", "macOS"] gives
// ["macos"].
QStringList PushNotifyService::extractPlatforms(const Json& item) {
    QStringList platforms;
    const auto list = item.find("platforms");
    if (list == item.end() || !list->is_array()) return platforms;
    for (const Json& entry : *list) {
        const QString platform = normalizePlatform(ServerDocument::textOf(entry));
        if (!platform.isEmpty() && !platforms.contains(platform)) platforms.append(platform);
    }
    return platforms;
}

QString PushNotifyService::normalizePlatform(const QString& name) {
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("windows")) return key;
    // Three spellings all map to "macos"; names are matched after trimming and lower-casing.
    if (key == QLatin1String("macos") || key == QLatin1String("mac") || key == QLatin1String("osx"))
        return QStringLiteral("macos");
    if (key == QLatin1String("android") || key == QLatin1String("ios")) return key;
    return {};
}

bool PushNotifyService::isAfterDistributionDate(const Json& item, const QDateTime& now) {
    // The start is inclusive: at exactly the start moment the item already shows.
    return momentHolds(text(item, "date"), false, "Push notify distribution date parse failed: ",
                       [&now](const QDateTime& start) { return now >= start; });
}

bool PushNotifyService::isWithinDeadline(const Json& item, const QDateTime& now) {
    // The end is inclusive as well.
    return momentHolds(text(item, "deadline"), true, "Push notify deadline parse failed: ",
                       [&now](const QDateTime& end) { return now <= end; });
}

QStringList PushNotifyService::parseTargetModels(const Json& item) {
    QStringList models;
    const auto list = item.find("target_models");
    if (list == item.end() || !list->is_array()) return models;
    for (const Json& entry : *list) {
        // Entries are trimmed and blanks dropped; case is kept here and only compared upper-cased.
        const QString model = ServerDocument::textOf(entry).trimmed();
        if (!model.isEmpty()) models.append(model);
    }
    return models;
}

bool PushNotifyService::isTargetedByConnectedDevices(const Json& item) {
    QStringList targets = parseTargetModels(item);
    for (QString& target : targets) target = target.toUpper();
    // An empty target list or an "ALL" entry, in any case, reaches every installation without
    // looking at the history.
    if (targets.isEmpty() || targets.contains(QLatin1String("ALL"))) return true;
    for (const QString& entry : AppSettingsRepository::instance().getConnectedModelHistory()) {
        const QString model = entry.trimmed().toUpper();
        if (!model.isEmpty() && targets.contains(model)) return true;
    }
    return false;
}

bool PushNotifyService::isAppVersionApplicable(const Json& item, const QStringList& appVersion) {
    const QString minimum = text(item, "target_appversion_min");
    const QString maximum = text(item, "target_appversion_max");
    // Both bounds are inclusive and an empty bound is open. A negative compare result means this
    // version is below the minimum.
    if (!minimum.isEmpty() && FourPartVersion::compare(appVersion, FourPartVersion::normalize(minimum)) < 0)
        return false;
    if (!maximum.isEmpty() && FourPartVersion::compare(appVersion, FourPartVersion::normalize(maximum)) > 0)
        return false;
    return true;
}

QStringList PushNotifyService::currentAppVersionFourSegments(const QString& appVersionText) {
    const QString trimmed = appVersionText.trimmed();
    // Empty text gives the all-zero version.
    if (trimmed.isEmpty()) return FourPartVersion::normalize(QStringLiteral("0"));
    const qsizetype open = trimmed.indexOf(QLatin1Char('('));
    if (open < 0) {
        // Without parentheses only the first whitespace-separated word counts, so "1.2.3 beta"
        // gives "1.2.3".
        const QString word = trimmed.split(QRegularExpression(QStringLiteral("\\s+"))).first();
        return FourPartVersion::normalize(word);
    }
    const QString version = trimmed.left(open).trimmed();
    const qsizetype close = trimmed.indexOf(QLatin1Char(')'), open + 1);
    // "2.1 (30)" gives version "2.1" and build "30". A missing ')' or empty parentheses gives
    // build "0".
    const QString build = close < 0 ? QString() : trimmed.mid(open + 1, close - open - 1).trimmed();
    return FourPartVersion::withBuild(version, build.isEmpty() ? QStringLiteral("0") : build);
}
