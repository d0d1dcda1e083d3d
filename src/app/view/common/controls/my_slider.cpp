/*
 * A slider drawn by hand that shows the value it holds and reports the user's changes without
 * changing that value. It reports through `onChanged` during a drag or key press and `onChangeEnd`
 * at its end, and the owner passes values back through `setValue`. `along` and `valueAt` turn a
 * pointer into a value, and `positionOf` turns a value into a place; both leave `endInset_` free
 * at each end. The first move of a drag is held to one step from the shown value, and if it had to
 * be held, the rest of that drag is ignored.
 */
#include "view/common/controls/my_slider.h"

#include "app_context.h"
#include "view/common/layout/screen_scaling.h"
#include "view_model/color_roles.h"
#include "view_model/my_color_primary_notifier.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

MySlider::MySlider(double value, ValueCallback onChanged, ValueCallback onChangeEnd, double min, double max,
                   int step, bool discrete, QWidget* parent)
    : QWidget(parent),
      value_(value),
      onChanged_(std::move(onChanged)),
      onChangeEnd_(std::move(onChangeEnd)),
      min_(min),
      max_(max),
      step_(static_cast<double>(step)),
      discrete_(discrete) {
    // Without `onChanged` the slider is disabled. The press and key handlers also check
    // `isEnabled()`.
    setEnabled(static_cast<bool>(onChanged_));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The slider repaints on a primary-colour change only when an AppContext exists; `theme()`
    // uses a fixed colour otherwise.
    if (AppContext::exists())
        connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { update(); });
}

void MySlider::setLook(Look look) {
    // A null look falls back to the standard slider theme.
    look_ = look != nullptr ? look : standardSliderThemeData;
    update();
}

void MySlider::setTrackShape(TrackShape shape) {
    track_ = shape;
    update();
}

void MySlider::setOrientation(Qt::Orientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    if (orientation_ == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // `updateGeometry` makes the layout ask again for the transposed size hint.
    updateGeometry();
    update();
}

SliderThemeData MySlider::theme() const {
    // Without an AppContext, the look is built from a fixed default colour.
    const Argb primary = AppContext::exists() ? myColorPrimaryProvider().state() : Argb{0xFF2AD2C9};
    return look_(QColor::fromRgba(primary));
}

int MySlider::length() const {
    return orientation_ == Qt::Horizontal ? width() : height();
}

void MySlider::setEndInset(double inset) {
    endInset_ = std::max(0.0, inset);
    update();
}

double MySlider::along(QPointF point) const {
    // An upright slider measures from the bottom: with a height of 200, y = 50 gives 150.
    return orientation_ == Qt::Horizontal ? point.x() : height() - point.y();
}

void MySlider::setValue(double value) {
    if (value == value_) return;
    value_ = value;
    update();
}

double MySlider::displayedValue() const {
    // A value out of range is shown at the rounded middle: 0..16 with 20 shows 8, and −24..24
    // shows 0.
    if (value_ < min_ || value_ > max_) return std::round((min_ + max_) / 2);
    return value_;
}

std::optional<int> MySlider::divisions() const {
    if (!discrete_ || step_ <= 0) return std::nullopt;
    // For example, −24..24 with a step of 1 gives 48 divisions. A continuous slider gives none and
    // is not snapped.
    return static_cast<int>((max_ - min_) / step_);
}

// For example, a length of 220 with an inset of 10 leaves a track of 200. A point at 110 then
// gives t = 0.5, which is 8 on 0..16. A discrete slider rounds t to the nearest 1/divisions. A
// track or span of zero or less returns the minimum.
double MySlider::valueAt(double along) const {
    const double span = max_ - min_;
    const double track = length() - 2 * endInset_;
    if (track <= 0 || span <= 0) return min_;
    double t = std::clamp((along - endInset_) / track, 0.0, 1.0);
    if (const auto parts = divisions(); parts && *parts > 0) t = std::round(t * *parts) / *parts;
    return min_ + t * span;
}

double MySlider::positionOf(double value) const {
    const double span = max_ - min_;
    if (span <= 0) return endInset_;
    // The value is clamped so the thumb never leaves the track.
    return endInset_ + (std::clamp(value, min_, max_) - min_) / span * (length() - 2 * endInset_);
}

QSize MySlider::sizeHint() const {
    // The size is 200 by 32 scaled units, turned for an upright slider.
    const QSize across(wMaxPx(200), wMaxPx(32));
    return orientation_ == Qt::Horizontal ? across : across.transposed();
}

void MySlider::dragStart() {
    // Marks the next `dragChange` as the first of this drag.
    dragJustStarted_ = true;
}

void MySlider::dragChange(double value) {
    // `lastValue_` records even ignored values, so a move to the same value is skipped and the
    // release reports the last pointer value.
    lastValue_ = value;
    if (dragJustStarted_) {
        dragJustStarted_ = false;
        // Judged from the thumb the user sees: a value outside the range is drawn in the middle.
        const double current = displayedValue();
        double next = value;
        // For example, with 8 shown and a step of 1, a press at 12 reports 9 and marks the drag
        // not accepted. The drag's later moves and its end are then dropped. A press at 8.6 is
        // within a step, so it is accepted and reported rounded, as 9.
        if (next - current > step_) {
            accepted_ = false;
            next = current + step_;
        } else if (current - next > step_) {
            accepted_ = false;
            next = current - step_;
        } else {
            accepted_ = true;
        }
        // std::round rounds halves away from zero.
        if (onChanged_) onChanged_(std::round(next));
        return;
    }
    if (!accepted_) return;
    if (onChanged_) onChanged_(value);
}

void MySlider::dragEnd(double value) {
    if (accepted_ && onChangeEnd_) onChangeEnd_(value);
}

void MySlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) return;
    dragging_ = true;
    dragStart();
    // A press reports the value under the pointer at once, subject to the one-step limit.
    dragChange(valueAt(along(event->position())));
}

void MySlider::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const double value = valueAt(along(event->position()));
    if (value == lastValue_) return;
    dragChange(value);
}

void MySlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    // The end reports the last value reached by a press or move, not the release position.
    dragEnd(lastValue_);
}

double MySlider::pageStep() const {
    if (step_ <= 0) return 0;
    // A page is about a fifth of the range and at least 2 steps. On 0..16 with a step of 1,
    // round(3.2) gives 3; on −24..24, round(9.6) gives 10. A step of zero or less gives 0.
    const double steps = std::round((max_ - min_) / step_ / 5);
    return std::max(2.0, steps) * step_;
}

std::optional<double> MySlider::keyTarget(int key) const {
    // Keys count from the shown value, so from an out-of-range value they move from the middle.
    const double from = displayedValue();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down: return from - step_;
    case Qt::Key_Right:
    case Qt::Key_Up: return from + step_;
    case Qt::Key_PageDown: return from - pageStep();
    case Qt::Key_PageUp: return from + pageStep();
    case Qt::Key_Home: return min_;
    case Qt::Key_End: return max_;
    default: return std::nullopt;
    }
}

// A key is a deliberate move: it goes where it asks, even further than one step (Page Up, End), which
// the guard of the first move of a drag is not for.
void MySlider::keyPressEvent(QKeyEvent* event) {
    // Keys held with Ctrl, Alt or Meta go to the base handler so shortcuts still reach other
    // widgets; Shift is allowed through.
    const auto target = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0
                            ? keyTarget(event->key())
                            : std::nullopt;
    if (!target || !isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key reports its change and its end together. It reports nothing when the clamped target
    // equals the shown value or while a mouse drag is under way.
    const double next = std::clamp(*target, min_, max_);
    if (next == displayedValue() || dragging_) return;
    if (onChanged_) onChanged_(next);
    if (onChangeEnd_) onChangeEnd_(next);
}

void MySlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SliderThemeData look = theme();
    // The shapes draw a slider lying across; an upright one is the same drawing turned a quarter
    // anticlockwise, so its minimum comes to the bottom.
    QRectF box = rect();
    if (orientation_ == Qt::Vertical) {
        painter.translate(0, height());
        painter.rotate(-90);
        // In the turned frame the box is height long and width across.
        box = QRectF(0, 0, height(), width());
    }
    // The box is trimmed by the same end inset that `positionOf` uses, so the thumb and track
    // agree.
    box.adjust(endInset_, 0, -endInset_, 0);
    const double enable = isEnabled() ? 1.0 : 0.0;
    // `positionOf` is measured from the widget's start, which the turned frame also starts from.
    // The thumb sits on the track's centre line.
    const QPointF thumb(positionOf(displayedValue()), box.center().y());
    if (track_ == TrackShape::centre)
        CustomCenterTrackShape().paint(painter, box, look, enable, thumb);
    else
        CustomTrackShape().paint(painter, box, look, enable, thumb);
    // The thumb is drawn after the track so that it lies on top of it.
    SquareSliderThumbShape(look.thumbSize).paint(painter, thumb, look, enable);
}
