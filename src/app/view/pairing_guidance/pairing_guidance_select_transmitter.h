#pragma once

#include <QWidget>

class GuidanceBaseScreen;
class QPushButton;

// Pairing, step 3 by product: the second-generation transmitter pairs from here, the others by their
// pairing button.
class PairingGuidanceSelectTransmitter : public QWidget {
    Q_OBJECT
public:
    explicit PairingGuidanceSelectTransmitter(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] QPushButton* q50Button() const { return q50_; }
    [[nodiscard]] QPushButton* othersButton() const { return others_; }

private:
    GuidanceBaseScreen* frame_ = nullptr;
    QPushButton* q50_ = nullptr;
    QPushButton* others_ = nullptr;
};
