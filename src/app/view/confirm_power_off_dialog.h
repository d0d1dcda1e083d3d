#pragma once

#include "view/dialogs/my_dialog.h"

#include <optional>

class QPushButton;

// Asks before the neck speaker is switched off, with the default text or the caller's own message. It
// answers true for OK and false for Cancel, and closes without an answer when the set stops being
// ready while it is open.
class ConfirmPowerOffDialog : public MyDialog {
    Q_OBJECT
public:
    explicit ConfirmPowerOffDialog(std::optional<QString> message = std::nullopt, QWidget* parent = nullptr);

    // The default text, also the power key's tooltip.
    [[nodiscard]] static QString defaultMessage();

    [[nodiscard]] QPushButton* okButton() const { return ok_; }
    [[nodiscard]] QPushButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QString message() const;

private:
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
