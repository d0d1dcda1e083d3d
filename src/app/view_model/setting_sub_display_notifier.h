/*
 * Shared choice of the sub-page the desktop settings container shows. It starts at init, so no
 * sub-page is open, and readers assign the state directly.
 */
#pragma once

#include "app_context.h"
#include "core/state_notifier.h"

// The sub-page of the desktop settings container; `init` shows none.
enum class SettingSubDisplay { init, selectDevice, productInfo, aboutApp, helpWebsite };

class SettingSubDisplayNotifier : public StateNotifier<SettingSubDisplay> {
public:
    SettingSubDisplayNotifier() : StateNotifier(SettingSubDisplay::init) {}
    static SettingSubDisplayNotifier& instance() {
        return AppContext::current().single<SettingSubDisplayNotifier>();
    }
};

inline SettingSubDisplayNotifier& settingSubDisplayProvider() {
    return SettingSubDisplayNotifier::instance();
}
