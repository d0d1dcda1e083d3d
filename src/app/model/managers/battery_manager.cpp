/*
 * Holds a battery level that latches at kLatchedLevel. A first reading at or below that level
 * latches it at once, without calling onFixed_. A later low reading starts one check, and a
 * reading above the level cancels that check. If the check fires, it latches the level and reports
 * it.
 */
#include "model/managers/battery_manager.h"

BatteryManager::BatteryManager(Scheduler& scheduler, std::function<void(int)> onFixed)
    : scheduler_(scheduler), onFixed_(std::move(onFixed)) {}

BatteryManager::~BatteryManager() {
    cancelTimer(scheduler_, timer_);
}

void BatteryManager::setBatteryLevel(int reading) {
    // Once the level is latched, every reading is ignored until init(). For example, a first
    // reading of 3 gives a level of 5 and fixed() true.
    if ((level_ == -1 && reading < kLatchedLevel + 1) || fixed_) {
        level_ = kLatchedLevel;
        fixed_ = true;
        return;
    }
    if (reading > kLatchedLevel) {
        cancelTimer(scheduler_, timer_);
        level_ = reading;
        return;
    }
    // A running check is not restarted, so the 30 seconds count from the first low reading, and
    // level_ keeps its previous value until the check fires.
    if (timer_ != kNoTimer) return;
    timer_ = scheduler_.singleShot(kCheckDelay, [this] {
        timer_ = kNoTimer;
        level_ = kLatchedLevel;
        fixed_ = true;
        if (onFixed_) onFixed_(level_);
    });
}

void BatteryManager::init() {
    level_ = -1;
    fixed_ = false;
    cancelTimer(scheduler_, timer_);
}
