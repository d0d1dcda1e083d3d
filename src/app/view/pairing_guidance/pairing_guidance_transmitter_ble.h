#pragma once

#include <QWidget>

class GuidanceBaseScreen;
class PairingWait;
class ScrolledToEndWatch;

// Pairing, step 4 by the transmitter's own button. "Next" becomes available once the page was read
// to its end, and then waits for the transmitter to report the new neck speaker, as the
// application-driven page does, without telling it to pair.
class PairingGuidanceTransmitterBle : public QWidget {
    Q_OBJECT
public:
    explicit PairingGuidanceTransmitterBle(QWidget* parent = nullptr);
    ~PairingGuidanceTransmitterBle() override;

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] bool scrolledToEnd() const;
    [[nodiscard]] PairingWait& wait() const { return *wait_; }
    // The neck-speaker count the wait compares against.
    [[nodiscard]] int savedCount() const { return savedCount_; }

private:
    void onRecordChanged();

    GuidanceBaseScreen* frame_ = nullptr;
    PairingWait* wait_ = nullptr;
    ScrolledToEndWatch* scrolled_ = nullptr;
    bool ready_ = false;
    int savedCount_ = 0;
};
