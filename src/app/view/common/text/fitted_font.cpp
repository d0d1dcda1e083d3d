/*
 * Tries pixel sizes from `from` down to one above `smallest`, returning the first that `fits`
 * accepts; `smallest` itself is never tested, only returned.
 */
#include "view/common/text/fitted_font.h"

#include <algorithm>

QFont fittedFont(QFont font, int from, const std::function<bool(const QFont&)>& fits, int smallest) {
    for (int pixels = std::max(from, smallest); pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        if (fits(font)) return font;
    }
    font.setPixelSize(smallest);
    return font;
}
