#pragma once

#include <Qt>

class QWidget;

// Whether a press on `widget` begins a drag of its own value along `axis`: an enabled slider (ours or the
// toolkit's, a scroll bar included) lying that way. A gesture around it, such as a swipe of the pages,
// leaves such a drag to the control.
[[nodiscard]] bool takesDragsAlong(const QWidget& widget, Qt::Orientation axis);
