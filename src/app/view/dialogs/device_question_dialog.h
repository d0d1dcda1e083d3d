#pragma once

#include "view/dialogs/my_dialog.h"

class QPushButton;

// A question about the selected set: "OK" answers true, "Cancel" false, and the dialog closes without
// an answer when the set stops being ready while it is open.
class DeviceQuestionDialog : public MyDialog {
    Q_OBJECT
public:
    DeviceQuestionDialog(QWidget* title, QWidget* body, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }

private:
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
