/*
 * A word-wrapped label whose preferred width is its widest explicit line plus margins, capped at
 * its maximum width.
 */
#include "view/common/text/longest_line_label.h"

#include <algorithm>

LongestLineLabel::LongestLineLabel(const QString& text, int maxWidth, QWidget* parent)
    : QLabel(text, parent) {
    setWordWrap(true);
    setMaximumWidth(maxWidth);
}

QSize LongestLineLabel::sizeHint() const {
    int longest = 0;
    for (const QString& line : text().split(QLatin1Char('\n')))
        longest = std::max(longest, fontMetrics().horizontalAdvance(line));
    const QMargins margins = contentsMargins();
    // A 120-pixel line with 4-pixel margins on each side asks for 129, or the maximum width when
    // that is smaller.
    const int width = std::min(maximumWidth(), longest + 1 + margins.left() + margins.right());
    return {width, heightForWidth(width)};
}
