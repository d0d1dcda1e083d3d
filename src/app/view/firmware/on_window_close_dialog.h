#pragma once

#include "view/dialogs/my_dialog.h"

class QPushButton;

// Asked when the window is to close while the firmware section is shown: go back to the update, or end
// the application at once.
class OnWindowCloseDialog : public MyDialog {
    Q_OBJECT
public:
    explicit OnWindowCloseDialog(QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* returnButton() const { return return_; }
    [[nodiscard]] QPushButton* closeButton() const { return close_; }

private:
    QPushButton* return_ = nullptr;
    QPushButton* close_ = nullptr;
};
