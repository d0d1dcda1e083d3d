#pragma once

#include "view/dialogs/my_dialog.h"

class QPushButton;
class SettingCheckRow;

// The warning that the PC does not play through the set's game endpoint: it names the device to
// choose, leads to the audio-output check page (shown above the warning, which waits underneath),
// and carries the switch of the periodic check. Close answers true. It leaves for "/home" when the
// selected set stops being ready.
class UsbGameSpeakerCheckDialog : public MyDialog {
    Q_OBJECT
public:
    static constexpr const char* kCheckRoute = "/home/usb_game_speaker_check/top";

    explicit UsbGameSpeakerCheckDialog(QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* instructionsButton() const { return instructions_; }
    [[nodiscard]] QPushButton* closeButton() const { return close_; }
    [[nodiscard]] SettingCheckRow* periodicCheckRow() const { return periodicCheck_; }
    [[nodiscard]] bool instructionsOpened() const { return instructionsOpened_; }
    [[nodiscard]] QString bodyText() const;

private:
    UsbGameSpeakerCheckDialog(QWidget* content, QWidget* parent);
    void openInstructions();
    void applyEmphasis();

    bool instructionsOpened_ = false;
    QPushButton* instructions_ = nullptr;
    QPushButton* close_ = nullptr;
    SettingCheckRow* periodicCheck_ = nullptr;
};
