#pragma once

#include "view_model/firmware/firmware_update_state.h"

#include <QWidget>

// A firmware page: built once for its page kind, brought up to date with the firmware state on every
// change while it is shown.
class FirmwarePage : public QWidget {
    Q_OBJECT
public:
    FirmwarePage(FirmwareUpdateScreenType kind, QWidget* parent = nullptr);

    [[nodiscard]] FirmwareUpdateScreenType kind() const { return kind_; }

protected:
    // Reads the state into the page's parts; called once the page's parts exist and on every change.
    virtual void refresh(const FirmwareUpdateState& state) = 0;
    // Builds the frame around `body` and starts following the state.
    void setContent(QWidget* body, QWidget* left, QWidget* right, double height = 220);

private:
    FirmwareUpdateScreenType kind_;
};
