#include "view/home/home_device_discovery.h"

#include "app_context.h"
#include "model/managers/tavrion_manager.h"
#include "platform/hid_api.h"
#include "platform/scheduler.h"
#include "core/logger.h"

void startHomeDeviceDiscovery() {
    AppContext& context = AppContext::current();
    // Discovery needs HID access and timers; a host without HID access still shows its pages.
    if (!context.hasService<HidApi>() || !context.hasService<Scheduler>()) {
        logger().warning(QStringLiteral("Home: no HID access; device discovery is not started"));
        return;
    }
    TavrionManager::instance().start();
}
