#pragma once

#include "app_context.h"
#include "view_model/firmware_update_state.h"
#include "core/state_notifier.h"

// The firmware controller's state holder; it starts on the section's top page.
class FirmwareUpdateService : public StateNotifier<FirmwareUpdateState> {
public:
    static FirmwareUpdateService& instance() { return AppContext::current().single<FirmwareUpdateService>(); }

    // The updating and error pages lock the home navigation first, and nothing unlocks it: the pages
    // that follow them end in the application's exit or in another update.
    void setScreen(FirmwareUpdateScreenType screen) {
        if (screen == FirmwareUpdateScreenType::updating || screen == FirmwareUpdateScreenType::error) {
            FirmwareUpdateState locked = state();
            locked.navigationLocked = true;
            setState(locked);
        }
        setState(state().copyWith(screen));
    }
};

inline FirmwareUpdateService& firmwareUpdateServiceProvider() {
    return FirmwareUpdateService::instance();
}
