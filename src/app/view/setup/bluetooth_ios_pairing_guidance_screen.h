#pragma once

#include <QWidget>

class GuidanceBaseScreen;
class QPushButton;

// Pairing in the phone's own Bluetooth settings. When the user comes back to the application, the
// sets paired there are registered; once there is a set the flow ends.
class BluetoothiOSPairingGuidanceScreen : public QWidget {
    Q_OBJECT
public:
    explicit BluetoothiOSPairingGuidanceScreen(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    // The guidance text as the user reads it.
    [[nodiscard]] QString text() const { return text_; }
    // The picture's asset name.
    [[nodiscard]] QString pictureName() const { return picture_; }

private:
    void onResumed();

    GuidanceBaseScreen* frame_ = nullptr;
    QString text_;
    QString picture_;
};
