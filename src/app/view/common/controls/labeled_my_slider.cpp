/*
 * Stacks an optional label over a MySlider with a centre-filled track and small side margins. The
 * slider is discrete in whole steps over kMinimum to kMaximum. `setValue` forwards to the slider
 * and fires no callbacks.
 */
#include "view/common/controls/labeled_my_slider.h"

#include "view/common/text/my_text_styles.h"

#include <QLabel>
#include <QVBoxLayout>

LabeledMySlider::LabeledMySlider(std::optional<QString> label, double value,
                                 MySlider::ValueCallback onChanged, MySlider::ValueCallback onChangeEnd,
                                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("LabeledMySlider"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The label exists only when one is given; otherwise `label_` stays null, which `label()` then
    // returns.
    if (label) {
        label_ = new QLabel(*label, this);
        MyTextStyles::baseTextStyle().applyTo(*label_);
        column->addWidget(label_, 0, Qt::AlignLeft);
    }
    slider_ =
        new MySlider(value, std::move(onChanged), std::move(onChangeEnd), kMinimum, kMaximum, 1, true, this);
    slider_->setTrackShape(MySlider::TrackShape::centre);
    auto* inset = new QHBoxLayout;
    // The 3-pixel inset on each side is fixed and does not follow the scale.
    inset->setContentsMargins(3, 0, 3, 0);
    inset->addWidget(slider_);
    column->addLayout(inset);
}

void LabeledMySlider::setValue(double value) {
    slider_->setValue(value);
}
