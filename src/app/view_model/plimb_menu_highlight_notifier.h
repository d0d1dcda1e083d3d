#pragma once

#include "app_context.h"
#include "platform/scheduler.h"
#include "core/state_notifier.h"

#include <vector>

// Whether the mascot switches of the about page blink, after a tap on the mascot.
class PlimbMenuHighlightNotifier : public StateNotifier<bool> {
public:
    static constexpr std::chrono::seconds kHighlightFor{3};

    PlimbMenuHighlightNotifier();
    ~PlimbMenuHighlightNotifier() override;
    static PlimbMenuHighlightNotifier& instance() {
        return AppContext::current().single<PlimbMenuHighlightNotifier>();
    }

    // Every call ends the highlight three seconds after itself; a later call neither extends nor
    // cancels an earlier one, so the first end switches the blinking off.
    void highlight();

private:
    Scheduler& scheduler_;
    std::vector<TimerId> ends_;
};

inline PlimbMenuHighlightNotifier& plimbMenuHighlightProvider() {
    return PlimbMenuHighlightNotifier::instance();
}
