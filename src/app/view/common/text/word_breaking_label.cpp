/*
 * Paints a QLabel's plain text through its own QTextLayout so that lines may also break inside an
 * over-long word. layOut is the only place the text is broken and measured. heightForWidth,
 * shownLines and paintEvent each build a fresh layout from layoutText and pass it the width they
 * care about, so the height reported, the lines listed and the lines drawn agree. Each width is
 * first reduced by the contents margins and by margin() on both sides.
 */
#include "view/common/text/word_breaking_label.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// The text as one layout: its line breaks become the layout's own line separators.
QString layoutText(const QString& text) {
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return laidOut;
}

}  // namespace

WordBreakingLabel::WordBreakingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    // Wrapping as a label: its height follows its width.
    setWordWrap(true);
}

int WordBreakingLabel::textWidthIn(int width) const {
    const QMargins margins = contentsMargins();
    // Kept at 1 pixel or more, so a label squeezed below its margins still lays out with a
    // positive line width.
    return std::max(1, width - margins.left() - margins.right() - 2 * margin());
}

int WordBreakingLabel::marginsHeight() const {
    const QMargins margins = contentsMargins();
    return margins.top() + margins.bottom() + 2 * margin();
}

int WordBreakingLabel::layOut(QTextLayout& layout, int textWidth) const {
    QTextOption option(alignment());
    // WrapAtWordBoundaryOrAnywhere breaks at blanks first and falls back to breaking inside a word
    // only when one does not fit.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    const int leading = fontMetrics().leading();
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textWidth);
        line.setPosition(QPointF(0, y));
        y += line.height() + leading;
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(y - (layout.lineCount() > 0 ? leading : 0)));
}

int WordBreakingLabel::heightForWidth(int width) const {
    QTextLayout layout(layoutText(text()));
    // Never less than one line of the font, so an empty text still reserves a line's height.
    return std::max(layOut(layout, textWidthIn(width)), fontMetrics().height()) + marginsHeight();
}

QSize WordBreakingLabel::sizeHint() const {
    // As wide as the text's longest line, so that a short text does not wrap where there is room.
    int longest = 0;
    for (const QString& line : text().split(QLatin1Char('\n')))
        longest = std::max(longest, fontMetrics().horizontalAdvance(line));
    const QMargins margins = contentsMargins();
    const int hinted = longest + 1 + margins.left() + margins.right() + 2 * margin();
    // Its height comes from the same layout at the hinted width, so the hint matches what
    // paintEvent would draw there.
    return {hinted, heightForWidth(hinted)};
}

QSize WordBreakingLabel::minimumSizeHint() const {
    // The widest letter's width: in that room it still shows every letter, if one to a line.
    const QMargins margins = contentsMargins();
    return {fontMetrics().maxWidth() + margins.left() + margins.right() + 2 * margin(),
            fontMetrics().height() + marginsHeight()};
}

QStringList WordBreakingLabel::shownLines() const {
    QTextLayout layout(layoutText(text()));
    layOut(layout, textWidthIn(width()));
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << layout.text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

void WordBreakingLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout(layoutText(text()));
    // The same room that textWidthIn computes from width(), here taken from contentsRect().
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    layOut(layout, std::max(1, room.width()));
    QPainter painter(this);
    // The colour is taken by hand because this paint does not go through QLabel's drawing. It uses
    // the active or disabled group by enabled state.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, room.topLeft());
}
