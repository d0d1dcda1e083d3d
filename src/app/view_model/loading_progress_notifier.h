#pragma once

#include "app_context.h"
#include "core/state_notifier.h"

// Progress of the busy veil in percent; a negative value means no progress bar.
class LoadingProgressNotifier : public StateNotifier<double> {
public:
    LoadingProgressNotifier() : StateNotifier(-1.0) {}
    static LoadingProgressNotifier& instance() {
        return AppContext::current().single<LoadingProgressNotifier>();
    }

    void update(int percent) { setState(static_cast<double>(percent)); }
};

inline LoadingProgressNotifier& loadingProgressProvider() {
    return LoadingProgressNotifier::instance();
}
