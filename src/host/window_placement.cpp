/*
 * Scales logical window bounds to a monitor's physical pixels.
 */
#include "host/window_placement.h"

namespace {
int scaled(int value, double factor) {
    return static_cast<int>(value * factor);
}
}  // namespace

WindowBounds ScaleForDpi(const WindowBounds& logical, unsigned dpi) {
    // The division is done in double, so 120 DPI gives a factor of 1.25 instead of the integer
    // result 1.
    const double factor = static_cast<double>(dpi) / kBaseDpi;
    return {scaled(logical.x, factor), scaled(logical.y, factor), scaled(logical.width, factor),
            scaled(logical.height, factor)};
}
