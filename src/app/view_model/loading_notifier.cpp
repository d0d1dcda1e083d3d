/*
 * Holds the veil flag, with one scheduler time-out that hides the veil.
 */
#include "view_model/loading_notifier.h"

#include "view_model/loading_progress_notifier.h"

LoadingNotifier::LoadingNotifier()
    : StateNotifier(false), scheduler_(AppContext::current().service<Scheduler>()) {}

LoadingNotifier::~LoadingNotifier() {
    // Cancels a pending time-out, so its callback, which captures this, cannot run after
    // destruction.
    cancelTimer(scheduler_, timeout_);
}

void LoadingNotifier::update(bool value, std::chrono::seconds timeOut) {
    setState(value);
    if (!value) return;
    loadingProgressProvider().update(-1);
    if (timeOut.count() == 0) return;
    cancelTimer(scheduler_, timeout_);
    timeout_ = scheduler_.singleShot(timeOut, [this] {
        // The id is cleared first, so a later cancel does not target the timer that already fired.
        timeout_ = kNoTimer;
        setState(false);
    });
}
