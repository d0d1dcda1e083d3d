#pragma once

#include <QFont>

#include <functional>

// The smallest size a label shrinks to before it gives up fitting.
inline constexpr int kSmallestFittedPixels = 8;
// The smallest size a text shrinks to where its design names no smaller one: below it a text is hard
// to read, so it takes another line instead.
inline constexpr int kSmallestReadablePixels = 9;

// `font` at the largest pixel size, from `from` down a pixel at a time to `smallest`, at which `fits`
// holds; at `smallest` when none does. The text styles size their fonts in pixels, so a label shrinks
// by pixels, not points.
[[nodiscard]] QFont fittedFont(QFont font, int from, const std::function<bool(const QFont&)>& fits,
                               int smallest = kSmallestFittedPixels);
