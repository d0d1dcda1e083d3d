#pragma once

#include <QWidget>

class GuidanceBaseScreen;

// Where adding a set starts on a phone or tablet: what Bluetooth pairing is for, and the way into it.
class BluetoothAddDeviceScreen : public QWidget {
    Q_OBJECT
public:
    explicit BluetoothAddDeviceScreen(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }

private:
    GuidanceBaseScreen* frame_ = nullptr;
};
