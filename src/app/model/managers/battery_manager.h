#pragma once

#include "platform/scheduler.h"

#include <chrono>
#include <functional>

// The battery latch of one link. A low reading is believed only when it lasts: once the neck speaker
// has reported 5 % or less for 30 seconds (or the very first reading is that low), the level is held
// at 5 until the neck speakers go away, so a flickering reading near empty does not flap the display.
class BatteryManager {
public:
    static constexpr std::chrono::milliseconds kCheckDelay{30'000};
    static constexpr int kLatchedLevel = 5;

    // `onFixed` learns the level when the 30-second check latches it.
    explicit BatteryManager(Scheduler& scheduler, std::function<void(int level)> onFixed = {});
    ~BatteryManager();
    BatteryManager(const BatteryManager&) = delete;
    BatteryManager& operator=(const BatteryManager&) = delete;

    // The last accepted reading in percent; -1 while unknown.
    [[nodiscard]] int level() const { return level_; }
    [[nodiscard]] bool fixed() const { return fixed_; }
    [[nodiscard]] bool checkRunning() const { return timer_ != kNoTimer; }

    // One reading from the device.
    void setBatteryLevel(int reading);
    // Forgets everything: unknown level, not latched, no check running.
    void init();

private:
    Scheduler& scheduler_;
    std::function<void(int)> onFixed_;
    int level_ = -1;
    bool fixed_ = false;
    TimerId timer_ = kNoTimer;
};
