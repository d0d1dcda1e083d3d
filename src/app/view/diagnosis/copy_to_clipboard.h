#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The diagnosis pages' copy buttons: flat text in the accent colour.
[[nodiscard]] QPushButton* copyToClipboardButton(const QString& label);

// Puts `text` on the clipboard, then shows `confirmation` on the message area of `context`'s window,
// or "Copy failed" when the clipboard did not take the text.
void copyToClipboard(QWidget* context, const QString& text, const QString& confirmation);
