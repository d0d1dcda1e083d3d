#pragma once

#include "view/dialogs/my_dialog.h"

// A dialog shown turned a quarter turn clockwise, for a page that is itself shown turned. It is of the
// inner dialog's kind and closes with the inner dialog's answer.
class TurnedDialog : public MyDialog {
    Q_OBJECT
public:
    // Takes `inner`.
    explicit TurnedDialog(MyDialog* inner, QWidget* parent = nullptr);

    [[nodiscard]] MyDialog* inner() const { return inner_; }
    [[nodiscard]] QString shortDescription() const override { return inner_->shortDescription(); }

private:
    MyDialog* inner_;
};
