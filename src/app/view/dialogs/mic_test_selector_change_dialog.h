#pragma once

#include "view/dialogs/device_question_dialog.h"

// Asks whether the set's input may be switched to the one the recording plays back on. It answers true
// for OK and false for Cancel, and closes without an answer when the set stops being ready.
class MicTestSelectorChangeDialog : public DeviceQuestionDialog {
    Q_OBJECT
public:
    explicit MicTestSelectorChangeDialog(const QString& selectorLabel, QWidget* parent = nullptr);

    [[nodiscard]] QString message() const;
};
