/*
 * Supplies the present moment in UTC and the machine's zone, or a zone fixed at today's UTC
 * offset, which follows no daylight-saving change; wallClock() prefers a clock registered with the
 * application context.
 */
#include "platform/wall_clock.h"

#include "app_context.h"

QDateTime SystemWallClock::now() const {
    return QDateTime::currentDateTimeUtc();
}

QTimeZone SystemWallClock::localZone() const {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (zone.isValid()) return zone;
    // Without a zone database the machine still knows its present offset.
    return QTimeZone(QDateTime::currentDateTime().offsetFromUtc());
}

const WallClock& wallClock() {
    static const SystemWallClock system;
    if (AppContext::exists() && AppContext::current().hasService<WallClock>())
        return AppContext::current().service<WallClock>();
    return system;
}
