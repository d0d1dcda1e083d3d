#pragma once

#include <QWidget>

class GuidanceBaseScreen;

// The end of pairing through the phone's dialog: done or failed. Going back registers the sets the
// phone now knows, without waiting for them.
class BluetoothAndroidPairingCompleteScreen : public QWidget {
    Q_OBJECT
public:
    explicit BluetoothAndroidPairingCompleteScreen(bool result, QWidget* parent = nullptr);

    [[nodiscard]] bool result() const { return result_; }
    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] QString text() const { return text_; }

private:
    bool result_;
    GuidanceBaseScreen* frame_ = nullptr;
    QString text_;
};
