/*
 * Paints slider thumbs and tracks, and builds the SliderThemeData values they read. Each paint
 * method takes a painter, a position or box, a theme and an enable value from 0 to 1. lerpColor
 * blends each colour from its disabled variant to its enabled one by that value. Both track kinds
 * get their rectangle from CustomTrackShape::trackRect, so they sit at the same height in the
 * slider box. Each paint method saves and restores the painter around its drawing, so the caller's
 * pen, brush and hints come back unchanged.
 */
#include "view/common/controls/slider_shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

QColor lerpColor(const QColor& from, const QColor& to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()),
                  mix(from.alpha(), to.alpha()));
}

void SquareSliderThumbShape::paint(QPainter& painter, QPointF center, const SliderThemeData& theme,
                                   double enableValue) const {
    // The box takes size_ and is then centred on `center`, so the thumb straddles the value point.
    QRectF box(QPointF(), size_);
    box.moveCenter(center);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lerpColor(theme.disabledThumbColor, theme.thumbColor, enableValue));
    painter.drawRoundedRect(box, 3, 3);
    painter.restore();
}

QRectF CustomTrackShape::trackRect(const QRectF& sliderBox, double trackHeight) {
    // Centred vertically. Example: a box with top 10 and height 30, and a track 2 high, gives top
    // 10 + 28/2 = 24.
    const double top = sliderBox.top() + (sliderBox.height() - trackHeight) / 2;
    return {sliderBox.left(), top, sliderBox.width(), trackHeight};
}

void CustomTrackShape::paint(QPainter& painter, const QRectF& sliderBox, const SliderThemeData& theme,
                             double enableValue, QPointF thumbCenter) const {
    // A zero or negative height draws nothing, and no painter state is touched.
    if (theme.trackHeight <= 0) return;
    const QRectF track = trackRect(sliderBox, theme.trackHeight);
    const double radius = theme.trackHeight / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lerpColor(theme.disabledInactiveTrackColor, theme.inactiveTrackColor, enableValue));
    painter.drawRoundedRect(track, radius, radius);
    // The active part runs from the track's left edge to the thumb. It is painted over the full
    // inactive track, so the order matters.
    QRectF active = track;
    // The thumb x is clamped into the track. A thumb left of the track gives a zero-width active
    // part.
    active.setRight(std::clamp(thumbCenter.x(), track.left(), track.right()));
    painter.setBrush(lerpColor(theme.disabledActiveTrackColor, theme.activeTrackColor, enableValue));
    painter.drawRoundedRect(active, radius, radius);
    painter.restore();
}

namespace {

// A rectangle whose left or right corners alone are rounded.
QPainterPath sideRounded(const QRectF& r, double radius, bool roundLeft, bool roundRight) {
    QPainterPath path;
    // Each radius is capped at half the height, so one side's arc spans exactly the rectangle's
    // height.
    const double rl = roundLeft ? std::min(radius, r.height() / 2) : 0;
    const double rr = roundRight ? std::min(radius, r.height() / 2) : 0;
    path.moveTo(r.left() + rl, r.top());
    path.lineTo(r.right() - rr, r.top());
    // Sweeps 180 degrees clockwise from the top (90) to the bottom, making the rounded right end.
    if (rr > 0)
        path.arcTo(QRectF(r.right() - 2 * rr, r.top(), 2 * rr, r.height()), 90, -180);
    else
        path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left() + rl, r.bottom());
    if (rl > 0)
        path.arcTo(QRectF(r.left(), r.top(), 2 * rl, r.height()), 270, -180);
    else
        path.lineTo(r.left(), r.top());
    path.closeSubpath();
    return path;
}

}  // namespace

void CustomCenterTrackShape::paint(QPainter& painter, const QRectF& sliderBox, const SliderThemeData& theme,
                                   double enableValue, QPointF thumbCenter, bool rightToLeft,
                                   std::optional<QPointF> secondaryOffset) const {
    const double trackHeight = theme.trackHeight;
    // Written as a negated comparison, so a NaN height also draws nothing.
    if (!(trackHeight > 0)) return;
    QColor active = lerpColor(theme.disabledActiveTrackColor, theme.activeTrackColor, enableValue);
    QColor inactive = lerpColor(theme.disabledInactiveTrackColor, theme.inactiveTrackColor, enableValue);
    // In right-to-left text the two colours trade places, so the part between the middle and the
    // thumb uses the inactive colour.
    if (rightToLeft) std::swap(active, inactive);

    const QRectF track = CustomTrackShape::trackRect(sliderBox, trackHeight);
    const double middle = track.center().x();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(inactive);
    // The whole track is painted first with only its right end rounded. The stretch and the mark
    // are drawn over it.
    painter.fillPath(sideRounded(track, trackHeight / 2, false, true), inactive);

    const double thumbX = std::clamp(thumbCenter.x(), track.left(), track.right());
    // The stretch spans the middle to the thumb, whichever side the thumb is on. It is one pixel
    // taller above and below the track, so it covers the base track's edge.
    const QRectF stretch(QPointF(std::min(middle, thumbX), track.top() - 1),
                         QPointF(std::max(middle, thumbX), track.bottom() + 1));
    // A thumb exactly at the middle gives zero width, and no stretch is drawn.
    if (stretch.width() > 0)
        painter.fillPath(sideRounded(stretch, (trackHeight + 2) / 2, true, false), active);

    if (secondaryOffset) {
        const double secondaryX = std::clamp(secondaryOffset->x(), track.left(), track.right());
        // The band between the thumb and the secondary point stays within the track height and has
        // square ends. It is drawn over the stretch.
        const QRectF secondary(QPointF(std::min(thumbX, secondaryX), track.top()),
                               QPointF(std::max(thumbX, secondaryX), track.bottom()));
        painter.fillRect(secondary, theme.secondaryActiveTrackColor);
    }

    // The centre mark is 2 wide and reaches 6 past the track on each side. It is drawn last, so it
    // lies over both parts.
    painter.fillRect(QRectF(middle - 1, track.top() - 6, 2, trackHeight + 12), QColor::fromRgba(0xE6FFFFFF));
    painter.restore();
}

namespace {

// This is the shared base of every theme here. The disabled active colour equals the active one,
// so a disabled slider keeps its track colour. The inactive track is transparent, so only the
// stretch shows. The overlay is the given colour at alpha 0.18.
SliderThemeData eqSlider(QColor color, QSizeF thumb) {
    SliderThemeData theme;
    theme.trackHeight = 2;
    theme.activeTrackColor = color;
    theme.disabledActiveTrackColor = color;
    theme.inactiveTrackColor = Qt::transparent;
    theme.tickMarkColor = Qt::transparent;
    theme.thumbColor = Qt::white;
    theme.disabledThumbColor = QColor::fromRgba(0xFF6E6E6E);
    QColor overlay = color;
    overlay.setAlphaF(0.18);
    theme.overlayColor = overlay;
    theme.thumbSize = thumb;
    return theme;
}

}  // namespace

SliderThemeData phoneEqSliderThemeData(QColor color) {
    // The thumb size comes from the phone shape, 4×16.
    return eqSlider(color, PhoneSquareSliderThumbShape().preferredSize());
}

SliderThemeData tabletEqSliderThemeData(QColor color) {
    // The thumb size comes from the plain square shape's default, 6×25.
    return eqSlider(color, SquareSliderThumbShape().preferredSize());
}

SliderThemeData standardSliderThemeData(QColor primary) {
    // This is the base equalizer look plus a semi-transparent inactive track and its own disabled
    // active colour.
    SliderThemeData theme = eqSlider(primary, SquareSliderThumbShape().preferredSize());
    theme.inactiveTrackColor = QColor(255, 255, 255, 128);
    theme.disabledActiveTrackColor = QColor::fromRgba(0xFF3F3F3F);
    return theme;
}
