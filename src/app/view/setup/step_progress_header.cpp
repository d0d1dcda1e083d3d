#include "view/setup/step_progress_header.h"

#include "view/common/my_text_styles.h"
#include "view/common/screen_scaling.h"
#include "view_model/my_color_primary_notifier.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLabelHeight = 22;
constexpr int kLabelGap = 5;
constexpr double kLabelSpacing = 16;

}  // namespace

StepProgressHeader::StepProgressHeader(std::function<QStringList()> labelTexts, int circles, int position,
                                       Look look, QWidget* parent)
    : QWidget(parent),
      labelTexts_(std::move(labelTexts)),
      circles_(circles),
      position_(std::clamp(position, 0, 2 * circles - 2)),
      look_(look) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(look_.circle + kLabelGap + kLabelHeight + 8);
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { update(); });
}

QSize StepProgressHeader::sizeHint() const {
    return {wMaxPx(400), look_.circle + kLabelGap + kLabelHeight + 8};
}

void StepProgressHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = QColor::fromRgba(myColorPrimaryProvider().state());
    const QColor white(255, 255, 255, 230);
    const QStringList labels = labelTexts_();
    // One column per circle; the connectors run between the circles' edges.
    // The header takes the page's width and draws in a band of at most 400 in its middle.
    // Labels wider than their circles' spacing would run into each other: the band then grows just
    // enough to keep them a gap apart.
    const QFontMetrics metrics(MyTextStyles::displayHint().font());
    int widest = 0;
    for (const QString& text : labels) widest = std::max(widest, metrics.horizontalAdvance(text));
    const int needed = circles_ * (widest + wMaxPx(kLabelSpacing)) + 2 * look_.sidePadding;
    const int band = std::min(width(), std::max(wMaxPx(400), needed));
    const double left = (width() - band) / 2.0 + look_.sidePadding;
    const double inner = std::max(0, band - 2 * look_.sidePadding);
    const double column = inner / circles_;
    const double top = 4;
    const double radius = look_.circle / 2.0;
    auto centreOf = [&](int step) { return QPointF(left + column * (step + 0.5), top + radius); };
    for (int step = 0; step + 1 < circles_; ++step) {
        const bool reached = isReached(step * 2 + 1);
        p.setPen(QPen(reached ? primary : white, reached ? look_.reachedBar : 2));
        p.drawLine(centreOf(step) + QPointF(radius + 2, 0), centreOf(step + 1) - QPointF(radius + 2, 0));
    }
    for (int step = 0; step < circles_; ++step) {
        const bool reached = isReached(step * 2);
        const QPointF c = centreOf(step);
        const QRectF circle(c.x() - radius, c.y() - radius, look_.circle, look_.circle);
        p.setPen(QPen(reached ? primary : white, 2));
        p.setBrush(reached ? QBrush(primary) : QBrush(Qt::transparent));
        p.drawEllipse(circle);
        const TextStyle number = reached ? MyTextStyles::progressActive() : MyTextStyles::progressInactive();
        p.setFont(number.font());
        p.setPen(number.color);
        p.drawText(circle, Qt::AlignCenter, QString::number(step + 1));
        if (step >= labels.size()) continue;
        // A reached label is white on the page; the circle's dark number style would vanish there.
        const TextStyle label =
            reached ? MyTextStyles::displayHint() : MyTextStyles::displayProgressLabelNotYet();
        p.setFont(label.font());
        p.setPen(label.color);
        p.drawText(QRectF(c.x() - column / 2 - look_.sidePadding / 2.0, circle.bottom() + kLabelGap,
                          column + look_.sidePadding, kLabelHeight),
                   Qt::AlignHCenter | Qt::AlignTop, labels.at(step));
    }
}
