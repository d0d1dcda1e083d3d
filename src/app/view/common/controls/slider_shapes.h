#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QPainter;

// The colours and sizes of one slider look.
struct SliderThemeData {
    double trackHeight = 2;
    QColor activeTrackColor;
    QColor inactiveTrackColor;
    QColor disabledActiveTrackColor;
    QColor disabledInactiveTrackColor = QColor(255, 255, 255, 31);
    QColor secondaryActiveTrackColor = QColor(255, 255, 255, 138);
    QColor tickMarkColor = Qt::transparent;
    QColor thumbColor = Qt::white;
    QColor disabledThumbColor = QColor::fromRgba(0xFF6E6E6E);
    QColor overlayColor;
    QSizeF thumbSize{6, 25};
};

// The square thumb: a rounded rectangle (radius 3) centred on the thumb position. Its colour moves
// from the disabled thumb colour to the thumb colour with the slider's enable animation (0 to 1).
class SquareSliderThumbShape {
public:
    explicit SquareSliderThumbShape(QSizeF size = {6, 25}) : size_(size) {}
    [[nodiscard]] QSizeF preferredSize() const { return size_; }
    void paint(QPainter& painter, QPointF center, const SliderThemeData& theme, double enableValue) const;

private:
    QSizeF size_;
};

// The phone layout's smaller square thumb, 4×16.
class PhoneSquareSliderThumbShape : public SquareSliderThumbShape {
public:
    PhoneSquareSliderThumbShape() : SquareSliderThumbShape({4, 16}) {}
};

// A track across the whole slider box, with no margin for the thumb, vertically centred.
class CustomTrackShape {
public:
    [[nodiscard]] static QRectF trackRect(const QRectF& sliderBox, double trackHeight);
    void paint(QPainter& painter, const QRectF& sliderBox, const SliderThemeData& theme, double enableValue,
               QPointF thumbCenter) const;
};

// A track for values around a centre: the stretch between the middle and the thumb is the active
// colour, with a bright centre mark. In right-to-left text the active and inactive colours swap.
class CustomCenterTrackShape {
public:
    void paint(QPainter& painter, const QRectF& sliderBox, const SliderThemeData& theme, double enableValue,
               QPointF thumbCenter, bool rightToLeft = false,
               std::optional<QPointF> secondaryOffset = std::nullopt) const;
};

// The colour between the disabled and the enabled value at the enable-animation value t.
[[nodiscard]] QColor lerpColor(const QColor& from, const QColor& to, double t);

// The equalizer sliders of the phone and the desktop layout.
[[nodiscard]] SliderThemeData phoneEqSliderThemeData(QColor color);
[[nodiscard]] SliderThemeData tabletEqSliderThemeData(QColor color);
// The application's standard slider look for a primary colour.
[[nodiscard]] SliderThemeData standardSliderThemeData(QColor primary);
