#include "view/common/text/selectable_breaking_text.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <memory>

SelectableBreakingText::SelectableBreakingText(const QString& text, QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QTextEdit::WidgetWidth);
    document()->setDocumentMargin(0);
    // The page's background shows through, as under a label.
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setPlainText(text);
}

int SelectableBreakingText::heightForWidth(int width) const {
    // Laid out on a copy, so the lines shown now are left as they are.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setDefaultFont(font());
    copy->setTextWidth(std::max(1, width - 2 * frameWidth()));
    const int lines = static_cast<int>(std::ceil(copy->size().height()));
    return std::max(lines, fontMetrics().height()) + 2 * frameWidth();
}

QSize SelectableBreakingText::sizeHint() const {
    // As wide as the text's longest line, so that a short text does not wrap where there is room.
    int longest = 0;
    for (const QString& line : toPlainText().split(QLatin1Char('\n')))
        longest = std::max(longest, fontMetrics().horizontalAdvance(line));
    const int hinted = longest + 1 + 2 * frameWidth();
    return {hinted, heightForWidth(hinted)};
}

QSize SelectableBreakingText::minimumSizeHint() const {
    // The widest letter's width: in that room it still shows every letter, if one to a line.
    return {fontMetrics().maxWidth() + 2 * frameWidth(), fontMetrics().height() + 2 * frameWidth()};
}

void SelectableBreakingText::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    // The lines follow the new width, and the height follows the lines.
    updateGeometry();
}
