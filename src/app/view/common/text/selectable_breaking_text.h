#pragma once

#include <QTextEdit>

// A wrapped plain text the reader can select with the mouse and copy, which breaks at blanks where it
// can and, where a word (a long link) is longer than its line, inside the word: it never makes its
// column wider than its room nor runs out of it. Its height follows its width, as a wrapped label's
// does; it takes no focus and scrolls nothing itself, so a wheel over it scrolls the page.
class SelectableBreakingText : public QTextEdit {
public:
    explicit SelectableBreakingText(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] QString text() const { return toPlainText(); }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
