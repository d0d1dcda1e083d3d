#pragma once

#include <QRect>
#include <QRectF>

class QImage;
class QPainter;

// Where a widget's paint may write pixels straight into the window's own picture instead of drawing a
// picture of its own and copying it in: for a window-sized animation frame that saves a fresh picture
// of several megabytes (each of its pages touched for the first time) and the copy. Found only where
// that is safe: an opaque raster picture beneath a painter that neither rotates nor clips, and an area
// wholly inside what this paint may change (a sibling drawn above is never overwritten).
struct DirectPaintTarget {
    QImage* picture = nullptr;
    QRect area;  // in the picture's device pixels

    // None where the painter's device is not such a picture (a grab, a printer, a translucent window).
    [[nodiscard]] static DirectPaintTarget find(QPainter& painter, const QRectF& logicalArea);
    explicit operator bool() const { return picture != nullptr; }
};
