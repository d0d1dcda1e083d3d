#pragma once

#include "app_context.h"
#include "core/state_notifier.h"

// Whether the Bluetooth adapter is on. Nothing on the desktop switches it, so the home never shows
// the activation page.
class BluetoothAdapterNotifier : public StateNotifier<bool> {
public:
    BluetoothAdapterNotifier() : StateNotifier(true) {}
    static BluetoothAdapterNotifier& instance() {
        return AppContext::current().single<BluetoothAdapterNotifier>();
    }
};

inline BluetoothAdapterNotifier& bluetoothAdapterProvider() {
    return BluetoothAdapterNotifier::instance();
}
