#pragma once

#include <QPixmap>

// `source` blurred with a Gaussian of sigma 1 in both directions, its edges clamped: what lies under
// a veil that blocks the window.
[[nodiscard]] QPixmap blurredPicture(const QPixmap& source);
