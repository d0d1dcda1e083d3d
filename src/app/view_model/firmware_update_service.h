#pragma once

#include "app_context.h"
#include "view_model/firmware_update_state.h"
#include "core/state_notifier.h"

// The firmware controller's state holder; it starts on the section's top page.
class FirmwareUpdateService : public StateNotifier<FirmwareUpdateState> {
public:
    static FirmwareUpdateService& instance() { return AppContext::current().single<FirmwareUpdateService>(); }

    void setScreen(FirmwareUpdateScreenType screen) { setState(state().copyWith(screen)); }
};

inline FirmwareUpdateService& firmwareUpdateServiceProvider() {
    return FirmwareUpdateService::instance();
}
