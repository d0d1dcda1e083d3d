#pragma once

#include "app_context.h"
#include "platform/scheduler.h"

// The clock of the screens' animations; none where no clock was provided, and then an animation
// shows its end state at once.
[[nodiscard]] inline Scheduler* uiScheduler() {
    if (!AppContext::exists() || !AppContext::current().hasService<Scheduler>()) return nullptr;
    return &AppContext::current().service<Scheduler>();
}
