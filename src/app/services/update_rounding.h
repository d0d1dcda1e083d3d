#pragma once

#include <QtGlobal>

#include <cmath>

// A whole-valued double as a whole number. From 2^63 on a double no longer fits, and its low bits, the
// only ones a one-byte setting could carry, are all zero anyway; a value that is not a number has none.
// Both count as 0.
[[nodiscard]] inline qint64 wholeOrZero(double integral) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!(integral < kLimit && integral >= -kLimit)) return 0;
    return static_cast<qint64>(integral);
}

// The whole number a control's value stands for on the device: the nearest one, halves away from zero
// (10.5 gives 11, -2.5 gives -3).
[[nodiscard]] inline qint64 roundHalfAway(double value) {
    return wholeOrZero(std::round(value));
}

// The whole part of a value, the fraction dropped (-2.7 gives -2).
[[nodiscard]] inline qint64 truncateWhole(double value) {
    return wholeOrZero(std::trunc(value));
}

// Whether moving a control from `before` to `after` changes the whole number the device would get.
[[nodiscard]] inline bool roundedDiffers(double before, double after) {
    return roundHalfAway(before) != roundHalfAway(after);
}
