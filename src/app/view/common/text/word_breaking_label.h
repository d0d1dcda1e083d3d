#pragma once

#include <QLabel>
#include <QStringList>

class QTextLayout;

// A wrapped plain text that breaks at blanks where it can and, where a word is longer than its line,
// inside the word: a long unbroken word never makes its column wider than the room it has, nor runs
// out of it. Its text() is the text as given; it is not selectable.
class WordBreakingLabel : public QLabel {
public:
    explicit WordBreakingLabel(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    // The lines as drawn at the present width.
    [[nodiscard]] QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of `textWidth` and gives the height they take.
    int layOut(QTextLayout& layout, int textWidth) const;
    [[nodiscard]] int textWidthIn(int width) const;
    [[nodiscard]] int marginsHeight() const;
};
