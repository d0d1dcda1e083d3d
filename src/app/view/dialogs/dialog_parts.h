#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QWidget;

// A question dialog's title: wrapped, in the medium display style.
[[nodiscard]] QLabel* dialogTitleLabel(const QString& text, QWidget* parent = nullptr);

// The two footer keys of a question dialog: the one that agrees, filled with the primary colour, and
// the one that declines, dark with a grey border.
[[nodiscard]] QPushButton* positiveDialogButton(const QString& label, QWidget* parent = nullptr);
[[nodiscard]] QPushButton* negativeDialogButton(const QString& label, QWidget* parent = nullptr);
// The font a footer key draws its label in now: the size its bar shares, which may be smaller than the
// key's own font. For any other button, its font.
[[nodiscard]] QFont dialogKeyLabelFont(const QPushButton& key);
// The lines a footer key draws its label in now: a label too long for one line takes two. For any other
// button, its text.
[[nodiscard]] QStringList dialogKeyLabelLines(const QPushButton& key);
