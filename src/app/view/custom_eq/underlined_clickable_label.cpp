/*
 * Paints a one-line text itself, with an underline while hovered. Enter and leave events drive the
 * hover flag through _setHover, which repaints only when it changes. A left-button release inside
 * the widget, or an activation key through activateByKeys, runs the current onTap_. Both size
 * hints and the painting use the base text style's font metrics, so the reserved room and the
 * drawn text agree.
 */
#include "view/custom_eq/underlined_clickable_label.h"

#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/color_roles.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

UnderlinedClickableLabel::UnderlinedClickableLabel(QString text, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), onTap_(std::move(onTap)) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    activateByKeys(*this, [this] {
        // Runs a copy, so an action that replaces onTap_ through setOnTap is not destroyed while
        // running.
        const auto action = onTap_;
        if (action) action();
    });
    // Without an action there is nothing for a key to do: no Tab stop.
    setFocusPolicy(onTap_ ? Qt::StrongFocus : Qt::NoFocus);
}

void UnderlinedClickableLabel::setOnTap(std::function<void()> onTap) {
    onTap_ = std::move(onTap);
    // Replacing the action updates the focus policy the same way the constructor sets it.
    setFocusPolicy(onTap_ ? Qt::StrongFocus : Qt::NoFocus);
}

void UnderlinedClickableLabel::setText(const QString& text) {
    // An unchanged text skips relayout and repaint.
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
}

void UnderlinedClickableLabel::_setHover(bool hovered) {
    if (hovered == _isHovered) return;
    _isHovered = hovered;
    update();
}

QSize UnderlinedClickableLabel::sizeHint() const {
    const QFontMetricsF metrics(MyTextStyles::baseTextStyle().font());
    // The text, then 1 below it the line.
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))) + 2,
                 static_cast<int>(std::ceil(metrics.height() + wMax(1) + 1)));
}

QSize UnderlinedClickableLabel::minimumSizeHint() const {
    return QSize(wMaxPx(24), sizeHint().height());
}

void UnderlinedClickableLabel::enterEvent(QEnterEvent*) {
    _setHover(true);
}

void UnderlinedClickableLabel::leaveEvent(QEvent*) {
    _setHover(false);
}

void UnderlinedClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release must land inside the widget, so a press dragged off it runs nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

void UnderlinedClickableLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor primary = QColor::fromRgba(myColorPrimary());
    const QFont font = MyTextStyles::baseTextStyle().font();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(primary);
    // Elided to the current width; the underline below spans only the shown text's advance, never
    // beyond the widget.
    const QString shown = metrics.elidedText(text_, Qt::ElideRight, width());
    painter.drawText(QRectF(0, 0, width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (!_isHovered) return;
    QColor line = primary;
    line.setAlphaF(0.95);
    const double y = metrics.height() + wMax(1);
    painter.fillRect(QRectF(0, y, std::min<double>(width(), metrics.horizontalAdvance(shown)), 1), line);
}
