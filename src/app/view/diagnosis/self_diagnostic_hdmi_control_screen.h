#pragma once

#include <QWidget>

class GuidanceBaseScreen;
class MySwitchListTile;

// Where the diagnosis stops when HDMI Control is off: the switch turns it on at once, and the user
// runs the diagnosis again after restarting the HDMI devices.
class SelfDiagnosticHdmiControlScreen : public QWidget {
    Q_OBJECT
public:
    explicit SelfDiagnosticHdmiControlScreen(QWidget* parent = nullptr);
    ~SelfDiagnosticHdmiControlScreen() override;

    [[nodiscard]] GuidanceBaseScreen* frame() const { return frame_; }
    [[nodiscard]] MySwitchListTile* hdmiControl() const { return hdmiControl_; }

private:
    GuidanceBaseScreen* frame_ = nullptr;
    MySwitchListTile* hdmiControl_ = nullptr;
};
