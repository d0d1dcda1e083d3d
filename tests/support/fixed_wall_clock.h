#pragma once

#include "platform/wall_clock.h"

#include <utility>

// A clock that stands still at one moment, in one zone.
class FixedWallClock final : public WallClock {
public:
    FixedWallClock(QDateTime now, QTimeZone zone) : now_(std::move(now)), zone_(std::move(zone)) {}
    [[nodiscard]] QDateTime now() const override { return now_; }
    [[nodiscard]] QTimeZone localZone() const override { return zone_; }

private:
    QDateTime now_;
    QTimeZone zone_;
};
