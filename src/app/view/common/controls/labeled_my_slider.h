#pragma once

#include "view/common/controls/my_slider.h"

#include <QWidget>

#include <optional>

class QLabel;

// An optional label over a slider from -24 to 24 in whole steps whose track fills from its middle (0)
// to the thumb: the band editor's overall-level and tilt sliders. Without an on-change action the
// slider is disabled.
class LabeledMySlider : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMinimum = -24;
    static constexpr double kMaximum = 24;

    LabeledMySlider(std::optional<QString> label, double value, MySlider::ValueCallback onChanged,
                    MySlider::ValueCallback onChangeEnd, QWidget* parent = nullptr);

    void setValue(double value);
    [[nodiscard]] MySlider* slider() const { return slider_; }
    // The label, or none when the slider has no label.
    [[nodiscard]] QLabel* label() const { return label_; }

private:
    QLabel* label_ = nullptr;
    MySlider* slider_ = nullptr;
};
