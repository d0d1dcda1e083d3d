#pragma once

// The classic Bluetooth service of mobile builds; on the desktop a set always counts as connected.
class MyBluetoothClasicService {
public:
    [[nodiscard]] static bool isConnected() { return true; }
};
