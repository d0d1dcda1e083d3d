#pragma once

#include "view/dialogs/my_dialog.h"

class MyConsumerState;
class QPushButton;
class QWidget;

// Asks whether the rear equalizers shall be made equal to the front ones. "OK" answers true, "Cancel"
// false; when the set stops being ready while it is up it closes back to the home page without an
// answer.
class ConfirmToCombineFrontRearDialog : public MyDialog {
    Q_OBJECT
public:
    explicit ConfirmToCombineFrontRearDialog(QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }

private:
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    MyConsumerState* consumer_ = nullptr;
};

// Opens the question over `context`'s page, turned a quarter turn clockwise with `rotateDialog` (for a
// page that shows turned); `answer` gets true only for "OK".
void askToCombineFrontRear(QWidget* context, std::function<void(bool)> answer, bool rotateDialog = false);
