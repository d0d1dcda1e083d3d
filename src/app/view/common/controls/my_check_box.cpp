/*
 * A checkable button drawn by hand: a square centred in its scaled fixed box, filled with the
 * primary colour and carrying a black painted tick when checked, or shown as a light outline
 * otherwise. Checking and unchecking come from QAbstractButton; this widget only draws the state.
 */
#include "view/common/controls/my_check_box.h"

#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view_model/color_roles.h"

#include <QPainter>

MyCheckBox::MyCheckBox(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setScaledFixedSize(this, QSizeF(22, 22));
}

void MyCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = wMax(16);
    // The square is centred in the widget; a 22 box with a 16 side puts it 3 in from each edge.
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(myColorPrimary()));
        painter.drawRoundedRect(box, 2, 2);
        painter.drawPixmap(box.toRect(),
                           paintedIcon(PaintedIconShape::check, side, Qt::black, devicePixelRatioF()));
    } else {
        painter.setPen(QPen(QColor(255, 255, 255, 230), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The outline's rect is pulled in by half the 1.5 pen width, so the outer edge of the
        // stroke meets the square's edge.
        painter.drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
    }
}
