#include "view/dialogs/turned_dialog.h"

#include "view/common/layout/quarter_turn_view.h"

namespace {

// A card keeps its least width when it is laid on its side, as it does upright.
MyDialog* withCardWidth(MyDialog* dialog) {
    if (!dialog->isFrameless()) dialog->setMinimumWidth(280);
    return dialog;
}

}  // namespace

TurnedDialog::TurnedDialog(MyDialog* inner, QWidget* parent)
    : MyDialog(new QuarterTurnView(withCardWidth(inner)), FramelessForm{}, parent), inner_(inner) {
    inner_->setOnFinished([this](const DialogResult& result) { finish(result); });
    // The inner dialog's keys are shown turned: it opens with the key it would open with upright.
    setOpeningKey(inner_->openingKey());
}
