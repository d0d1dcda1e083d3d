#pragma once

#include "view/common/controls/slider_shapes.h"

#include <QWidget>

#include <functional>
#include <optional>

// The application's slider. A tap, or the first move of a drag, that lands farther than one step from
// the current value moves it by exactly one step towards that point, and the rest of that gesture is
// ignored: a stray click never throws a volume from one end to the other. It lies across (minimum at
// the left) or upright (minimum at the bottom, the equalizer bands), and draws its look in the present
// primary colour. It is a Tab stop: Left/Down and Right/Up move it one step, Page Down/Up a larger step,
// Home/End to its ends; each key reports what one step of a drag reports (the change, then the end),
// once, and nothing at an end. The wheel is left to the page around it.
class MySlider : public QWidget {
    Q_OBJECT
public:
    using ValueCallback = std::function<void(double)>;
    // A look in a given primary colour: `standardSliderThemeData`, `phoneEqSliderThemeData` or
    // `tabletEqSliderThemeData`.
    using Look = SliderThemeData (*)(QColor primary);
    // The whole track filled from the minimum (`custom`), or from the middle of the track (`centre`,
    // `CustomCenterTrackShape`) for values around a centre.
    enum class TrackShape { custom, centre };

    // Without `onChanged` the slider is disabled; without `onChangeEnd` no end is reported. `step` is
    // taken once, here.
    MySlider(double value, ValueCallback onChanged, ValueCallback onChangeEnd, double min, double max,
             int step = 1, bool discrete = false, QWidget* parent = nullptr);

    // The value the owner shows now (the owner passes every accepted change back in).
    void setValue(double value);
    [[nodiscard]] double value() const { return value_; }
    // The value, or the rounded middle of the range when the value lies outside it.
    [[nodiscard]] double displayedValue() const;
    // (max − min) ÷ step for a discrete slider; none for a continuous one.
    [[nodiscard]] std::optional<int> divisions() const;
    [[nodiscard]] double minimum() const { return min_; }
    [[nodiscard]] double maximum() const { return max_; }
    [[nodiscard]] double step() const { return step_; }

    void setLook(Look look);
    void setTrackShape(TrackShape shape);
    // Upright: the minimum at the bottom.
    void setOrientation(Qt::Orientation orientation);
    [[nodiscard]] Qt::Orientation orientation() const { return orientation_; }
    // The look in the present primary colour.
    [[nodiscard]] SliderThemeData theme() const;

    // The value at a distance along the slider from its minimum end (snapped to the divisions when
    // discrete).
    [[nodiscard]] double valueAt(double along) const;
    // The distance of a value from the minimum end.
    [[nodiscard]] double positionOf(double value) const;
    // The slider's length along its axis.
    [[nodiscard]] int length() const;
    // Room left free at both ends of the track, so a thumb at either end is drawn whole; the values
    // lie along the rest.
    void setEndInset(double inset);
    [[nodiscard]] double endInset() const { return endInset_; }
    // The larger step of Page Up and Page Down: a fifth of the range in whole steps, at least two steps.
    [[nodiscard]] double pageStep() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void dragStart();
    void dragChange(double value);
    void dragEnd(double value);
    [[nodiscard]] double along(QPointF point) const;
    // The value a key asks for, when the key moves the slider.
    [[nodiscard]] std::optional<double> keyTarget(int key) const;

    double value_;
    ValueCallback onChanged_;
    ValueCallback onChangeEnd_;
    double min_;
    double max_;
    double step_;
    bool discrete_;
    Look look_ = standardSliderThemeData;
    TrackShape track_ = TrackShape::custom;
    Qt::Orientation orientation_ = Qt::Horizontal;
    double endInset_ = 0;
    bool accepted_ = false;
    bool dragJustStarted_ = false;
    bool dragging_ = false;
    double lastValue_ = 0;
};
