#pragma once

#include "view/dialogs/my_dialog.h"

class QPushButton;

// Tells the user that the set is not linked over Bluetooth (or linked to another device), then what
// the action needs; one "OK" key closes it.
class BluetoothClassicNotConnectedDialog : public MyDialog {
    Q_OBJECT
public:
    explicit BluetoothClassicNotConnectedDialog(const QString& message, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QString body() const;

private:
    QPushButton* ok_ = nullptr;
};
