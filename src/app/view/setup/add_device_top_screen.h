#pragma once

#include <QWidget>

class BluetoothAddDeviceScreen;
class USBSelectTargetProductScreen;

// Where adding a set starts, shown in place so that the route seen meanwhile stays this one: on a
// computer the product choice, on a phone or tablet the Bluetooth pairing.
class AddDeviceTopScreen : public QWidget {
    Q_OBJECT
public:
    explicit AddDeviceTopScreen(QWidget* parent = nullptr);

    // None on a phone or tablet.
    [[nodiscard]] USBSelectTargetProductScreen* productPage() const { return product_; }
    // None on a computer.
    [[nodiscard]] BluetoothAddDeviceScreen* bluetoothPage() const { return bluetooth_; }

private:
    USBSelectTargetProductScreen* product_ = nullptr;
    BluetoothAddDeviceScreen* bluetooth_ = nullptr;
};
