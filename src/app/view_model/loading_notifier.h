#pragma once

#include "app_context.h"
#include "platform/scheduler.h"
#include "core/state_notifier.h"

#include <chrono>

// Whether the busy veil covers the window.
class LoadingNotifier : public StateNotifier<bool> {
public:
    LoadingNotifier();
    ~LoadingNotifier() override;
    static LoadingNotifier& instance() { return AppContext::current().single<LoadingNotifier>(); }

    // Showing the veil clears its progress bar. A non-zero time-out re-arms the one time-out timer,
    // which hides the veil when it fires whatever happened in between; hiding the veil, or showing it
    // without a time-out, leaves a pending time-out running.
    void update(bool value, std::chrono::seconds timeOut = std::chrono::seconds(0));

private:
    Scheduler& scheduler_;
    TimerId timeout_ = kNoTimer;
};

inline LoadingNotifier& loadingProvider() {
    return LoadingNotifier::instance();
}
