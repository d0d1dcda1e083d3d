#pragma once

#include <QLabel>

// A wrapped text that asks for the width of its longest line, up to its maximum width, and wraps only where
// its layout gives it less. A plain wrapped label guesses its width from the face's average letter,
// so a short text in a face of narrow average letters (the Cindral typewriter face) would wrap in a
// row that has room to spare.
class LongestLineLabel : public QLabel {
public:
    explicit LongestLineLabel(const QString& text, int maxWidth = QWIDGETSIZE_MAX, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
};
