/*
 * Paints the search icon at a drifting place and scale, with its opacity driven by a looping
 * animation that runs only while the widget is shown. Each animation value goes to onValue.
 * onValue notices the wrap back to the cycle's start, draws a new place and repaints.
 */
#include "view/diagnosis/searching_indicator.h"

#include "view/common/pictures/painted_icon.h"
#include "view_model/my_color_primary_notifier.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>

SearchingIndicator::SearchingIndicator(double size, QWidget* parent)
    : QWidget(parent), size_(size), animation_(kCycle, false) {
    random = [] { return QRandomGenerator::global()->generateDouble(); };
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Height is 1.5 × size rounded up; the width expands.
    setFixedHeight(static_cast<int>(std::ceil(1.5 * size_)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation_.onValue = [this](double cycle) { onValue(cycle); };
    // The first cycle gets a place too.
    drawPlace();
}

QSize SearchingIndicator::sizeHint() const {
    return {static_cast<int>(std::ceil(2 * size_)), height()};
}

double SearchingIndicator::opacityAt(double cycle) {
    constexpr double kFull = 0.9;
    // E.g. cycle 0.125 gives 0.45 on the way up, and 0.875 gives 0.45 on the way down.
    if (cycle < 0.25) return kFull * cycle / 0.25;
    if (cycle <= 0.75) return kFull;
    return std::max(0.0, kFull * (1.0 - cycle) / 0.25);
}

void SearchingIndicator::drawPlace() {
    // Alignment falls in [−0.6, 0.6) on each axis and scale in [0.9, 1.1), so the icon never
    // reaches the box's edges.
    alignment_ = {random() * 1.2 - 0.6, random() * 1.2 - 0.6};
    scale_ = 0.9 + random() * 0.2;
}

void SearchingIndicator::onValue(double cycle) {
    // The animation starts again from 0 after each cycle: a new place for the next one.
    if (cycle < cycle_) drawPlace();
    cycle_ = cycle;
    update();
}

void SearchingIndicator::showEvent(QShowEvent*) {
    animation_.start();
}

// Closing the page hides it: no frames for an indicator nobody sees.
void SearchingIndicator::hideEvent(QHideEvent*) {
    animation_.stop();
}

void SearchingIndicator::paintEvent(QPaintEvent*) {
    const double side = size_ * scale_;
    // Alignment −1 puts the icon at the left edge and 1 at the right: width 200, side 40 and
    // alignment 0.5 give x = 80 × 1.5 = 120.
    const double x = (width() - side) / 2.0 * (1.0 + alignment_.x());
    const double y = (height() - side) / 2.0 * (1.0 + alignment_.y());
    const QPixmap icon = paintedIcon(PaintedIconShape::search, side,
                                     QColor::fromRgba(myColorPrimaryProvider().state()), devicePixelRatioF());
    QPainter painter(this);
    painter.setOpacity(opacity());
    painter.drawPixmap(QRectF(x, y, side, side), icon, QRectF(icon.rect()));
}
