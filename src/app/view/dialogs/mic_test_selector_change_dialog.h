#pragma once

#include "view/dialogs/my_dialog.h"

class QPushButton;

// Asks whether the set's input may be switched to the one the recording plays back on. It answers true
// for OK and false for Cancel, and closes without an answer when the set stops being ready.
class MicTestSelectorChangeDialog : public MyDialog {
    Q_OBJECT
public:
    explicit MicTestSelectorChangeDialog(const QString& selectorLabel, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QString message() const;

private:
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
