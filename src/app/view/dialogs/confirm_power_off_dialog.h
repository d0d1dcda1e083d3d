#pragma once

#include "view/dialogs/device_question_dialog.h"

#include <optional>

// Asks before the neck speaker is switched off, with the default text or the caller's own message. It
// answers true for OK and false for Cancel, and closes without an answer when the set stops being
// ready while it is open.
class ConfirmPowerOffDialog : public DeviceQuestionDialog {
    Q_OBJECT
public:
    explicit ConfirmPowerOffDialog(std::optional<QString> message = std::nullopt, QWidget* parent = nullptr);

    // The default text, also the power key's tooltip.
    [[nodiscard]] static QString defaultMessage();

    [[nodiscard]] QString message() const;
};
