#pragma once

#include "view/common/pictures/window_veil.h"

#include <QPixmap>

class NeckSpeakerRotatingIndicator;

// Blocks the window while the selected set resets its USB bus: what lies beneath, blurred, under a
// light veil, with the turning neck speaker in the middle. Shows nothing while the flag is false.
class UsbBusResetOverlay : public WindowVeil {
    Q_OBJECT
public:
    UsbBusResetOverlay(bool underUsbBusReset, QWidget* parent);

    void setUnderUsbBusReset(bool underUsbBusReset);
    [[nodiscard]] bool underUsbBusReset() const { return flag_; }
    [[nodiscard]] NeckSpeakerRotatingIndicator* indicator() const { return indicator_; }

protected:
    void coverParent() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool flag_ = false;
    QPixmap behind_;
    NeckSpeakerRotatingIndicator* indicator_ = nullptr;
};
