#include "view/home/home_device_discovery.h"

#include "services/logger.h"

void startHomeDeviceDiscovery() {
    // The device manager arrives with the device core; until then the home page only says it would start it.
    logger().debug(QStringLiteral("Home: device discovery is not available in this build"));
}
