#include "model/managers/ble_manager.h"

#include "app_context.h"
#include "core/logger.h"

BleManager& BleManager::instance() {
    return AppContext::current().single<BleManager>();
}

void BleManager::startCompanionDevicePairingAndroidOnly(const std::function<void(bool)>& callback) {
    QString error;
    bool started = false;
    if (channel_) {
        started = channel_(QStringLiteral("start_companion_device_pairing"), error);
    } else {
        error = QStringLiteral("no native side on channel ") + QLatin1String(kChannel);
    }
    if (!started) logger().error(QStringLiteral("Companion device pairing failed: ") + error);
    if (callback) callback(started);
}
