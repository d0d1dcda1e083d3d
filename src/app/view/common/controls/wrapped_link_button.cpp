/*
 * Draws a flat button as an address that wraps at any character. sizeHint asks for the whole
 * address on one line. minimumSizeHint allows about eight characters. heightForWidth measures the
 * wrapped height. heightForWidth and paintEvent share the same padding and text flags, so the
 * painted text fits the height the layout was given.
 */
#include "view/common/controls/wrapped_link_button.h"

#include "view/common/text/my_text_styles.h"

#include <QPainter>

#include <climits>

WrappedLinkButton::WrappedLinkButton(const QString& address, const TextStyle& style, QWidget* parent)
    : QPushButton(address, parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    style.applyTo(*this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappedLinkButton::heightForWidth(int width) const {
    // The text width is the width minus both paddings, at least 1. The box is INT_MAX / 2 tall, so
    // height never limits the wrap. Example: width 100 leaves 88 for the text.
    const QRect box(0, 0, std::max(1, width - 2 * kPaddingX), INT_MAX / 2);
    return fontMetrics().boundingRect(box, kTextFlags, text()).height() + 2 * kPaddingY;
}

QSize WrappedLinkButton::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + 2 * kPaddingX, fontMetrics().height() + 2 * kPaddingY};
}

QSize WrappedLinkButton::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 8 + 2 * kPaddingX, fontMetrics().height() + 2 * kPaddingY};
}

void WrappedLinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    // The text is drawn inside the same padding used to measure it.
    painter.drawText(rect().adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY), kTextFlags, text());
}
