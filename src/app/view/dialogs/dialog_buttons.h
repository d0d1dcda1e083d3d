#pragma once

#include <QString>

class QPushButton;

// The two footer keys of the question dialogs: the answer that goes on, filled with the primary colour,
// and the one that goes back, dark with a grey border.
[[nodiscard]] QPushButton* positiveDialogButton(const QString& text);
[[nodiscard]] QPushButton* negativeDialogButton(const QString& text);

// "Cancel" in the active language.
[[nodiscard]] QString cancelText();
