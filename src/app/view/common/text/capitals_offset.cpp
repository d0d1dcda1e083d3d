#include "view/common/text/capitals_offset.h"

#include <QFontMetricsF>
#include <QString>

#include <cmath>

int capitalsOffset(const QFont& font, const QString& text) {
    if (text.isEmpty()) return 0;
    const QFontMetricsF metrics(font);
    const QString letter = text.left(1).toUpper();
    // Japanese letters come from a Japanese face, which keeps them in the line's middle.
    if (letter.front().script() != QChar::Script_Latin) return 0;
    // Measured on the drawn letter: some faces state their capitals' height wrongly in their tables.
    const QRectF ink = metrics.tightBoundingRect(letter);
    if (ink.isEmpty()) return 0;
    // The line's top lies `ascent` above the baseline and its middle half the line's height below that.
    const double inkMiddle = metrics.ascent() + ink.center().y();
    const double lineMiddle = (metrics.ascent() + metrics.descent()) / 2;
    return static_cast<int>(std::lround(inkMiddle - lineMiddle));
}
