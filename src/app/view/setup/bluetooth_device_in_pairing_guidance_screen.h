#pragma once

#include <QWidget>

#include <chrono>

class GuidanceBaseScreen;
class ScrolledToEndWatch;
class ShownPeriodicTimer;

// The set made ready for pairing, in four steps: the transmitter's power, the neck speaker on, the
// transmitter's pairing mode and a look at its lamp, whose blue light blinks on the picture. "Next"
// leads on only once the page was read to its end; before, a tap says there is more below.
class BluetoothDeviceInPairingGuidanceScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLampBlink{500};

    explicit BluetoothDeviceInPairingGuidanceScreen(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] bool scrolledToEnd() const;
    // The blue light laid over the transmitter picture; it shows and hides every kLampBlink.
    [[nodiscard]] QWidget* lampLight() const { return lampLight_; }
    [[nodiscard]] bool isBlinking() const;
    // The step titles with their numbers, top to bottom.
    [[nodiscard]] QStringList steps() const;

private:
    GuidanceBaseScreen* frame_ = nullptr;
    QWidget* lampLight_ = nullptr;
    ScrolledToEndWatch* scrolled_ = nullptr;
    ShownPeriodicTimer* blink_ = nullptr;
};
