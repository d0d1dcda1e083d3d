#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;
class QWidget;

// `source` blurred with a Gaussian of sigma 1 in both directions, its edges clamped: what lies under
// a veil that blocks the window.
[[nodiscard]] QPixmap blurredPicture(const QPixmap& source);

// Paints a veil over the whole of `rect`: the window's dark, `picture` when there is one, and the dim.
void paintVeil(QPainter& painter, const QRect& rect, const QPixmap& picture);
// A veil with a picture covers every pixel, so Qt need not repaint the live page under it: an
// animation there would otherwise be drawn on every frame for nobody to see.
void markVeilOpaque(QWidget& veil, const QPixmap& picture);
