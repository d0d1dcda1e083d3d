#pragma once

#include <QWidget>

class GuidanceBaseScreen;

// Pairing, step 1 on a phone: which products pair from here, and what the first model needs instead
// (a computer).
class PairingGuidanceAndroidTop : public QWidget {
    Q_OBJECT
public:
    explicit PairingGuidanceAndroidTop(QWidget* parent = nullptr);

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }

private:
    GuidanceBaseScreen* frame_ = nullptr;
};
