#pragma once

#include <QWidget>

class GuidanceBaseScreen;

// Where to give the application the right to use Bluetooth; its button opens the phone's settings of
// the application's access rights. Leaves once the application comes back with Bluetooth on.
class BluetoothActivateiOS2 : public QWidget {
    Q_OBJECT
public:
    explicit BluetoothActivateiOS2(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }

private:
    GuidanceBaseScreen* frame_ = nullptr;
};
