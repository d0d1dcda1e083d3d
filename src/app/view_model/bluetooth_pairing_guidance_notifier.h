#pragma once

#include "app_context.h"
#include "view_model/force_display_checking_for_ready_notifier.h"
#include "core/state_notifier.h"

// Whether the home shows the Bluetooth add-a-set page.
class BluetoothPairingGuidanceNotifier : public StateNotifier<bool> {
public:
    BluetoothPairingGuidanceNotifier() : StateNotifier(false) {}
    static BluetoothPairingGuidanceNotifier& instance() {
        return AppContext::current().single<BluetoothPairingGuidanceNotifier>();
    }

    // Leaving the add-a-set page hands over to the disconnected screen's checking-for-ready view.
    void update() {
        forceDisplayCheckingForReadyProvider().update(true);
        setState(false);
    }
};

inline BluetoothPairingGuidanceNotifier& bluetoothPairingGuidanceProvider() {
    return BluetoothPairingGuidanceNotifier::instance();
}
