#pragma once

#include "app_context.h"
#include "platform/scheduler.h"
#include "core/state_notifier.h"

// Makes the disconnected screen show its checking-for-ready view even while the set is
// disconnected; it falls back by itself so a set that never comes does not leave the view up.
class ForceDisplayCheckingForReadyNotifier : public StateNotifier<bool> {
public:
    static constexpr std::chrono::seconds kResetAfter{30};

    ForceDisplayCheckingForReadyNotifier();
    ~ForceDisplayCheckingForReadyNotifier() override;
    static ForceDisplayCheckingForReadyNotifier& instance() {
        return AppContext::current().single<ForceDisplayCheckingForReadyNotifier>();
    }

    void update(bool value);

private:
    Scheduler& scheduler_;
    TimerId reset_ = kNoTimer;
};

inline ForceDisplayCheckingForReadyNotifier& forceDisplayCheckingForReadyProvider() {
    return ForceDisplayCheckingForReadyNotifier::instance();
}
