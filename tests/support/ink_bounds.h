#pragma once

#include <QImage>
#include <QRect>

// The bounds of the pixels of `area` (the whole picture when empty) drawn lighter than `ground` by more
// than `apart` grey levels: where a light text or mark stands on a dark ground. Empty where none is.
[[nodiscard]] inline QRect inkBounds(const QImage& picture, QRgb ground, int apart, QRect area = {}) {
    area = area.isEmpty() ? picture.rect() : area & picture.rect();
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) - qGray(ground) > apart) ink |= QRect(x, y, 1, 1);
    return ink;
}
