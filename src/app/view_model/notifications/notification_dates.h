#pragma once

#include "platform/wall_clock.h"
#include "services/push_notify_service.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

// The moment a notice's date text stands for: a plain date is the start of that day in `localZone`,
// a date and time without a zone is a time of `localZone`, one with a zone is that instant. Accepts
// the ISO 8601 calendar date in its extended or basic form, then optionally a time after "T" or a
// blank (hours and minutes, optional seconds and fraction) and a zone ("Z", ±hh, ±hhmm, ±hh:mm).
// None for anything else, or for a day or time that does not exist.
[[nodiscard]] std::optional<QDateTime> parseNotificationDate(const QString& text, const QTimeZone& localZone);

// The notices whose date has come, in their order. A notice without a date is active; one whose date
// does not parse never is.
[[nodiscard]] QList<DisplayedNotification> filterActiveItems(const QList<DisplayedNotification>& items,
                                                             const WallClock& clock = wallClock());

// The day of a date text as YYYY-MM-DD, or "" when there is none. A text that begins with such a day
// keeps it as written, whatever time and zone follow; any other form is shown in `localZone`.
[[nodiscard]] QString formatDateShort(const QString& date,
                                      const QTimeZone& localZone = wallClock().localZone());
