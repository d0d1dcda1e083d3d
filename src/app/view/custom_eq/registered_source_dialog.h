#pragma once

#include "model/state/sound_mode.h"
#include "view/dialogs/my_dialog.h"

#include <QList>

class QAbstractButton;

// The chooser of the mode a custom slot counts as registered from: the set's presets in the user's
// order, the present one checked. A row answers its position in the list; "Cancel" answers none.
class RegisteredSourceDialog : public MyDialog {
    Q_OBJECT
public:
    // `checked` is the position of the present mode, or -1.
    RegisteredSourceDialog(const QList<SoundModePtr>& candidates, int checked, QWidget* parent = nullptr);

    [[nodiscard]] const QList<QAbstractButton*>& rows() const { return rows_; }
    [[nodiscard]] QAbstractButton* cancelButton() const { return cancel_; }

private:
    QList<QAbstractButton*> rows_;
    QAbstractButton* cancel_ = nullptr;
};
