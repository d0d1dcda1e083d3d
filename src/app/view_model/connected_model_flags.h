#pragma once

#include "services/device_connection_service.h"
#include "view_model/except_q20_connected_notifier.h"
#include "view_model/morvith_model_connected_notifier.h"

// Raises the stored flag of each kind of set a connection showed; a raised flag stays.
inline void raiseConnectedModelFlags(const DeviceConnectionService::ConnectedKinds& seen) {
    if (seen.morvithEdition) morvithModelConnectedNotifier().update();
    if (seen.otherThanFirstModel) exceptQ20ConnectedNotifier().update();
}
