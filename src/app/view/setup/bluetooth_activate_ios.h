#pragma once

#include <QWidget>

class GuidanceBaseScreen;
class QLabel;

// Where to switch Bluetooth on in the phone's settings; a link leads on for a user whose Bluetooth is
// on already, since then the application lacks the right to use it. Leaves once the application comes
// back with Bluetooth on.
class BluetoothActivateiOS : public QWidget {
    Q_OBJECT
public:
    explicit BluetoothActivateiOS(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] QLabel* link() const { return link_; }

private:
    GuidanceBaseScreen* frame_ = nullptr;
    QLabel* link_ = nullptr;
};
