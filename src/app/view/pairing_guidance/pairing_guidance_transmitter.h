#pragma once

#include <QWidget>

class GuidanceBaseScreen;
class PairingWait;

// Pairing, step 3 on the desktop: with the original transmitter plugged in, "Next" tells it to pair
// and waits for it to report the second neck speaker.
class PairingGuidanceTransmitter : public QWidget {
    Q_OBJECT
public:
    explicit PairingGuidanceTransmitter(QWidget* parent = nullptr);
    ~PairingGuidanceTransmitter() override;

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] PairingWait& wait() const { return *wait_; }
    [[nodiscard]] bool isReady() const { return ready_; }

private:
    void rebuild();
    void startPairing();

    GuidanceBaseScreen* frame_ = nullptr;
    PairingWait* wait_ = nullptr;
    bool ready_ = false;
    int countAtBuild_ = 0;
};
