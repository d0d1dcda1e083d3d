#pragma once

#include <QtGlobal>

#include <cmath>

// The whole number a control's value stands for on the device: the nearest one, halves away from zero
// (10.5 gives 11, -2.5 gives -3).
[[nodiscard]] inline qint64 roundHalfAway(double value) {
    return static_cast<qint64>(std::llround(value));
}

// Whether moving a control from `before` to `after` changes the whole number the device would get.
[[nodiscard]] inline bool roundedDiffers(double before, double after) {
    return roundHalfAway(before) != roundHalfAway(after);
}
