#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class SelectableBreakingText;
class QWidget;

// The pieces both notification layouts show a notice with.

// A vertical scroll area that draws nothing of its own, for a column of `content`.
[[nodiscard]] QScrollArea* transparentScrollArea(QWidget* content, QWidget* parent);

// The title, wrapping, with the short date at its right when there is one.
[[nodiscard]] QHBoxLayout* noticeTitleRow(const QString& title, const QString& dateText, QWidget* parent);

// The message in full, selectable, breaking inside a word longer than its line.
[[nodiscard]] SelectableBreakingText* noticeMessageLabel(const QString& message, QWidget* parent);

// "Details here" in the primary colour, optionally followed by the open-in-new mark, opening `url`
// as stored when it parses as an address.
[[nodiscard]] QPushButton* detailsHereButton(const QString& url, bool withMark, QWidget* parent);
