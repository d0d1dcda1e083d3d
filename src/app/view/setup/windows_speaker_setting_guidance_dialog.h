#pragma once

#include "view/dialogs/my_dialog.h"

class QLabel;
class QPushButton;
class SettingCheckRow;

// Tells which playback device to choose on the PC for the selected set, with a drawing of the list;
// its box turns the guidance off for later runs. OK answers true.
class WindowsSpeakerSettingGuidanceDialog : public MyDialog {
    Q_OBJECT
public:
    explicit WindowsSpeakerSettingGuidanceDialog(QWidget* parent = nullptr);

    [[nodiscard]] QLabel* titleLabel() const { return title_; }
    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] SettingCheckRow* doNotShowRow() const { return doNotShow_; }
    // Whether the hint that the picture shows another model is there.
    [[nodiscard]] bool showsExampleHint() const { return exampleHint_ != nullptr; }

private:
    WindowsSpeakerSettingGuidanceDialog(QLabel* title, QWidget* content, QWidget* parent);

    QLabel* title_ = nullptr;
    QPushButton* ok_ = nullptr;
    SettingCheckRow* doNotShow_ = nullptr;
    QLabel* exampleHint_ = nullptr;
};
