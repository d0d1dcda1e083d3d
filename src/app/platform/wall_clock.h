#pragma once

#include <QDateTime>
#include <QTimeZone>

// The calendar time of the user's machine: the present moment and the zone its dates are read and
// shown in. Tests provide a fixed one, so date rules are checked at any moment in any zone.
class WallClock {
public:
    virtual ~WallClock() = default;
    [[nodiscard]] virtual QDateTime now() const = 0;
    [[nodiscard]] virtual QTimeZone localZone() const = 0;
};

// The machine's own clock and zone.
class SystemWallClock final : public WallClock {
public:
    [[nodiscard]] QDateTime now() const override;
    [[nodiscard]] QTimeZone localZone() const override;
};

// The clock provided to the application context, else the machine's own.
[[nodiscard]] const WallClock& wallClock();
