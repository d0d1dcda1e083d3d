#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>

class QEvent;
class QPainter;
class QWidget;

// `source` blurred with a Gaussian of sigma 1 in both directions (a binomial of five pixels) over `area`
// (its pixels), its edges clamped to the edges of `source`: what a pixel of the result holds depends on
// `source` alone, not on `area`, so a part blurred alone equals the same part of the whole blurred at once.
[[nodiscard]] QImage blurredArea(const QImage& source, const QRect& area);

// What lies under a veil that covers its parent, blurred and dimmed, as it is now. The veil is not
// opaque: when something below changes, the toolkit repaints it and then the veil over the same place,
// and the veil's paint reads what was just painted there (the window's backing store), keeps it, and
// blurs it. Nothing is taken on a timer and nothing is painted while nothing below changes. Painted
// into anything else (a grab, a render of the window), the veil draws the widgets below afresh.
class BlurredBeneath : public QObject {
    Q_OBJECT
public:
    // Lives as a child of `veil`, a widget stacked over its siblings.
    explicit BlurredBeneath(QWidget& veil);

    // The veil's, if it has one.
    [[nodiscard]] static BlurredBeneath* of(QWidget* veil);

    // The veil's paint event over `region` (the veil's coordinates).
    void paint(QPainter& painter, const QRegion& region);
    // The veil as it is over `area` (the veil's coordinates), for a widget above the veil that covers
    // what lies between them; `painter` is translated so that the veil's origin is at its origin.
    void paintArea(QPainter& painter, const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `painter` paints into the window's backing store, pixel for pixel as the sharp picture.
    [[nodiscard]] const QImage* backingStoreOf(QPainter& painter) const;
    void fitToVeil();
    // Copies what the backing store holds over `region` into the sharp picture; true when it differs.
    bool readBackingStore(const QImage& store, const QPainter& painter, const QRegion& region);
    // Draws the widgets below over `region` into the sharp picture; true when it differs.
    bool drawBelow(const QRegion& region);
    void paintBlurred(QPainter& painter, const QRect& area);
    [[nodiscard]] QRect inPixels(const QRect& rect) const;
    // How far around a place its blur reaches, in the veil's coordinates.
    [[nodiscard]] int reach() const;

    QWidget& veil_;
    // What lies under the veil, unblurred, in device pixels; `known_` is the part that holds what is
    // there now.
    QImage sharp_;
    QRegion known_;
    double ratio_ = 0;
};
