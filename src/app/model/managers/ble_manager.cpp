/*
 * Hands companion-device pairing to the phone's native Bluetooth side and passes its outcome on.
 * The manager itself is one shared instance owned by the app context.
 */
#include "model/managers/ble_manager.h"

#include "app_context.h"
#include "core/logger.h"
#include "platform/mobile_bluetooth.h"

BleManager& BleManager::instance() {
    return AppContext::current().single<BleManager>();
}

void BleManager::startCompanionDevicePairingAndroidOnly(const std::function<void(bool)>& callback) {
    MobileBluetooth* phone = mobileBluetooth();
    // Without a native side the callback still runs, with false, so a caller waiting on it gets an
    // answer.
    if (phone == nullptr) {
        logger().error(QStringLiteral("Companion device pairing failed: no native side on channel ") +
                       QLatin1String(kChannel));
        if (callback) callback(false);
        return;
    }
    phone->startCompanionDevicePairing([callback](bool paired) {
        if (!paired) logger().error(QStringLiteral("Companion device pairing failed: no device was paired"));
        if (callback) callback(paired);
    });
}
