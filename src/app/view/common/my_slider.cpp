/*
 * Draws a horizontal track and square thumb, and turns left-button presses and drags into values
 * between min and max, optionally snapped to steps. A press starts a drag and sends its first
 * value, moves send changed values, and release reports the last one. The first value of a drag
 * may be limited to one step, which then mutes the rest of that drag.
 */
#include "view/common/my_slider.h"

#include "view/common/screen_scaling.h"
#include "view/common/slider_shapes.h"
#include "view_model/color_roles.h"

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
    // Without a change callback the slider is disabled and ignores the mouse.
    setEnabled(static_cast<bool>(onChanged_));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void MySlider::setValue(double value) {
    if (value == value_) return;
    value_ = value;
    update();
}

double MySlider::displayedValue() const {
    // A value out of range draws the thumb at the rounded midpoint: from 0 to 10, a value of 15
    // shows at 5.
    if (value_ < min_ || value_ > max_) return std::round((min_ + max_) / 2);
    return value_;
}

std::optional<int> MySlider::divisions() const {
    if (!discrete_ || step_ <= 0) return std::nullopt;
    // Truncated: from 0 to 10 with step 3 gives 3 parts.
    return static_cast<int>((max_ - min_) / step_);
}

double MySlider::valueAt(double x) const {
    const double span = max_ - min_;
    if (width() <= 0 || span <= 0) return min_;
    double t = std::clamp(x / width(), 0.0, 1.0);
    // Snaps to the nearest division: with 3 parts, t = 0.4 becomes 1/3.
    if (const auto parts = divisions(); parts && *parts > 0) t = std::round(t * *parts) / *parts;
    return min_ + t * span;
}

double MySlider::positionOf(double value) const {
    const double span = max_ - min_;
    if (span <= 0) return 0;
    return (std::clamp(value, min_, max_) - min_) / span * width();
}

QSize MySlider::sizeHint() const {
    return {wMaxPx(200), wMaxPx(32)};
}

void MySlider::dragStart() {
    dragJustStarted_ = true;
}

void MySlider::dragChange(double value) {
    lastValue_ = value;
    if (dragJustStarted_) {
        dragJustStarted_ = false;
        const double current = value_;
        double next = value;
        // A first jump larger than one step moves only one step toward the target and marks the
        // drag as not accepted: at 5 with step 1, pressing at 8 sends 6, and later moves and the
        // release send nothing.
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
    dragChange(valueAt(event->position().x()));
}

void MySlider::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const double value = valueAt(event->position().x());
    // Moves that stay on the same snapped value send nothing.
    if (value == lastValue_) return;
    dragChange(value);
}

void MySlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    dragging_ = false;
    dragEnd(lastValue_);
}

void MySlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SliderThemeData theme = standardSliderThemeData(QColor::fromRgba(myColorPrimary()));
    const QRectF box = rect();
    const double enable = isEnabled() ? 1.0 : 0.0;
    const QPointF thumb(positionOf(displayedValue()), box.center().y());
    CustomTrackShape().paint(painter, box, theme, enable, thumb);
    SquareSliderThumbShape(theme.thumbSize).paint(painter, thumb, theme, enable);
}
