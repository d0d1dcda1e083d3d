/*
 * Holds a flag that, once set true, drops back to false by itself after kResetAfter unless update
 * is called again. Each update cancels the pending reset first, so only the newest true starts the
 * 30-second countdown, and the destructor cancels it too.
 */
#include "view_model/force_display_checking_for_ready_notifier.h"

ForceDisplayCheckingForReadyNotifier::ForceDisplayCheckingForReadyNotifier()
    : StateNotifier(false), scheduler_(AppContext::current().service<Scheduler>()) {}

ForceDisplayCheckingForReadyNotifier::~ForceDisplayCheckingForReadyNotifier() {
    cancelTimer(scheduler_, reset_);
}

void ForceDisplayCheckingForReadyNotifier::update(bool value) {
    cancelTimer(scheduler_, reset_);
    if (value) {
        reset_ = scheduler_.singleShot(kResetAfter, [this] {
            reset_ = kNoTimer;
            setState(false);
        });
    }
    setState(value);
}
