#pragma once

#include "view/dialogs/my_dialog.h"

class QPushButton;

// Asks before the application is reset: "OK" answers true, "Cancel" false.
class InitAppDialog : public MyDialog {
    Q_OBJECT
public:
    explicit InitAppDialog(QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }

private:
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
