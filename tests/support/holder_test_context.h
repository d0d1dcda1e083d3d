#pragma once

#include "app_context.h"
#include "manual_scheduler.h"

#include <memory>

// A fresh application context on virtual time: every holder made during a test lives in it and goes
// with it, and its timers fire only when the test advances the clock.
struct HolderTestContext {
    HolderTestContext() { context.provide<Scheduler>(clock); }

    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    AppContext context;
};
