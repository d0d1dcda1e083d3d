#pragma once

#include "app_context.h"
#include "core/state_notifier.h"

// Whether the developer page is unlocked; it stays unlocked for the rest of the run.
class DiagnosticNotifier : public StateNotifier<bool> {
public:
    DiagnosticNotifier() : StateNotifier(false) {}
    static DiagnosticNotifier& instance() { return AppContext::current().single<DiagnosticNotifier>(); }

    void update() { setState(true); }
};

inline DiagnosticNotifier& diagnosticProvider() {
    return DiagnosticNotifier::instance();
}
