/*
 * Wraps a child in a margin-free layout and paints a pulsing fill behind it. The looping animation
 * repaints on each value, and the fill's alpha is 51/255 times that value, over the primary
 * colour.
 */
#include "view/common/motion/animated_blink.h"

#include "view_model/color_roles.h"

#include <QPainter>
#include <QVBoxLayout>

AnimatedBlink::AnimatedBlink(QWidget* child, bool blinking, QWidget* parent)
    : QWidget(parent), blinking_(blinking) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child != nullptr) layout->addWidget(child);
    animation_.onValue = [this](double) { update(); };
    // The pulse runs only while it shows: a still background needs no frames.
    if (blinking_) animation_.start();
}

void AnimatedBlink::setBlinking(bool blinking) {
    if (blinking == blinking_) return;
    blinking_ = blinking;
    if (blinking_)
        animation_.start();
    else
        animation_.stop();
    update();
}

QColor AnimatedBlink::backgroundColor() const {
    if (!blinking_) return Qt::transparent;
    QColor color = QColor::fromRgba(myColorPrimary());
    color.setAlphaF(51.0 / 255.0 * animation_.value());
    return color;
}

void AnimatedBlink::paintEvent(QPaintEvent*) {
    const QColor color = backgroundColor();
    // A fill with no alpha paints nothing, and that covers every frame while the widget is not
    // blinking.
    if (color.alpha() == 0) return;
    QPainter(this).fillRect(rect(), color);
}
