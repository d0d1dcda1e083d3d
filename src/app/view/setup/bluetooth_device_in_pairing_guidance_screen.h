#pragma once

#include "platform/scheduler.h"

#include <QWidget>

class GuidanceBaseScreen;

// The set made ready for pairing, in four steps: the transmitter's power, the neck speaker on, the
// transmitter's pairing mode and a look at its lamp, whose blue light blinks on the picture. "Next"
// leads on only once the page was read to its end; before, a tap says there is more below.
class BluetoothDeviceInPairingGuidanceScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLampBlink{500};

    explicit BluetoothDeviceInPairingGuidanceScreen(QWidget* parent = nullptr);
    ~BluetoothDeviceInPairingGuidanceScreen() override;

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] bool scrolledToEnd() const { return scrolledToEnd_; }
    // The blue light laid over the transmitter picture; it shows and hides every kLampBlink.
    [[nodiscard]] QWidget* lampLight() const { return lampLight_; }
    [[nodiscard]] bool isBlinking() const { return blink_ != kNoTimer; }
    // The step titles with their numbers, top to bottom.
    [[nodiscard]] QStringList steps() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void checkScrolledToEnd();
    void stopTimers();

    Scheduler* scheduler_ = nullptr;
    GuidanceBaseScreen* frame_ = nullptr;
    QWidget* lampLight_ = nullptr;
    bool scrolledToEnd_ = false;
    TimerId blink_ = kNoTimer;
    TimerId firstFrame_ = kNoTimer;
};
