/*
 * Parses notice dates in ISO 8601 day, time and zone forms, keeps the notices whose date has
 * arrived, and shortens dates to year-month-day. A date without a time means midnight in the given
 * local zone, and a time without a zone means that local zone. An explicit zone designator gives a
 * fixed offset from UTC.
 */
#include "view_model/notifications/notification_dates.h"

#include <QRegularExpression>

namespace {

const QString kDateKey = QStringLiteral("date");

const QRegularExpression& datePattern() {
    // The back-reference makes the second day separator match the first: YYYY-MM-DD and YYYYMMDD
    // match, YYYY-MMDD does not. Minutes are required once an hour is given; seconds and a
    // fraction are optional.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})(-?)(\d{2})\2(\d{2}))"  // the day, extended or basic
                       R"((?:[T ](\d{2})(?::?(\d{2}))(?::?(\d{2})(?:[.,](\d+))?)?)"  // the time
                       R"((Z|[+-]\d{2}(?::?\d{2})?)?)?$)"));                         // the zone
    return pattern;
}

// Seconds east of UTC of a zone designator ("Z", "+09", "-0330", "+05:30").
std::optional<int> zoneOffset(const QString& designator) {
    if (designator == QLatin1String("Z")) return 0;
    const QString digits = designator.mid(1).remove(QLatin1Char(':'));
    // For example, "+05:30" gives the digits "0530": 5 hours and 30 minutes, which is 19800
    // seconds. "-0330" gives -12600, and "+09" gives 32400.
    const int hours = digits.left(2).toInt();
    const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
    // An hour above 23 or a minute above 59 makes the whole date unparsable.
    if (hours > 23 || minutes > 59) return std::nullopt;
    const int offset = (hours * 60 + minutes) * 60;
    return designator.startsWith(QLatin1Char('-')) ? -offset : offset;
}

}  // namespace

std::optional<QDateTime> parseNotificationDate(const QString& text, const QTimeZone& localZone) {
    const QRegularExpressionMatch match = datePattern().match(text);
    if (!match.hasMatch()) return std::nullopt;
    const QDate day(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
    // The pattern checks only digit counts; QDate rejects month 13, or day 31 in a 30-day month.
    if (!day.isValid()) return std::nullopt;
    if (match.captured(5).isEmpty()) return QDateTime(day, QTime(0, 0), localZone);

    int milliseconds = 0;
    if (const QString fraction = match.captured(8); !fraction.isEmpty())
        milliseconds = (fraction + QStringLiteral("00")).left(3).toInt();
    // Missing seconds capture as empty, which converts to 0.
    const QTime time(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(7).toInt(),
                     milliseconds);
    // QTime rejects an hour of 24, or a second of 60, that the pattern let through.
    if (!time.isValid()) return std::nullopt;
    const QString designator = match.captured(9);
    if (designator.isEmpty()) return QDateTime(day, time, localZone);
    const std::optional<int> offset = zoneOffset(designator);
    if (!offset) return std::nullopt;
    return QDateTime(day, time, QTimeZone(*offset));
}

QList<DisplayedNotification> filterActiveItems(const QList<DisplayedNotification>& items,
                                               const WallClock& clock) {
    const QDateTime now = clock.now();
    const QTimeZone zone = clock.localZone();
    QList<DisplayedNotification> active;
    for (const auto& item : items) {
        const QString date = item.value(kDateKey).trimmed();
        // A notice with no date, or a blank one, is always active.
        if (date.isEmpty()) {
            active.append(item);
            continue;
        }
        const std::optional<QDateTime> from = parseNotificationDate(date, zone);
        // A date that does not parse, or one still in the future, drops the notice. QDateTime
        // compares the instants, whatever the zones.
        if (from && *from <= now) active.append(item);
    }
    return active;
}

QString formatDateShort(const QString& date, const QTimeZone& localZone) {
    static const QRegularExpression leadingDay(QStringLiteral(R"(^\d{4}-\d{2}-\d{2})"));
    const QString trimmed = date.trimmed();
    if (trimmed.isEmpty()) return {};
    // A leading extended day is returned as written, without conversion: a time of 23:00Z keeps
    // its own day even where the local day has moved on. Only the other forms are converted to the
    // local zone.
    if (leadingDay.match(trimmed).hasMatch()) return trimmed.left(10);
    const std::optional<QDateTime> moment = parseNotificationDate(trimmed, localZone);
    // An unparsable date shows as an empty string.
    if (!moment) return {};
    const QDate day = moment->toTimeZone(localZone).date();
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}
