/*
 * Answers true only for an enabled slider, ours or the toolkit's, whose orientation matches the
 * asked axis; anything else returns false.
 */
#include "view/common/input/takes_drags_along.h"

#include "view/common/controls/my_slider.h"

#include <QAbstractSlider>

bool takesDragsAlong(const QWidget& widget, Qt::Orientation axis) {
    if (!widget.isEnabled()) return false;
    if (const auto* slider = qobject_cast<const MySlider*>(&widget)) return slider->orientation() == axis;
    // Scroll bars derive from QAbstractSlider, so a scroll bar lying along the axis counts as
    // well.
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(&widget)) return slider->orientation() == axis;
    return false;
}
