#include "view/setup/step_progress_header.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/text/fitted_font.h"
#include "view/common/text/my_text_styles.h"
#include "view_model/my_color_primary_notifier.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLabelHeight = 22;

// The labels' line: 22 high, or a line of the labels' font where a larger window scaled it higher.
int labelHeight() {
    return std::max(kLabelHeight, QFontMetrics(MyTextStyles::displayHint().font()).height());
}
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
    followScale(this, [this] { setFixedHeight(look_.circle + kLabelGap + labelHeight() + 8); });
    connect(&myColorPrimaryProvider(), &StateNotifierBase::changed, this, [this] { update(); });
}

QSize StepProgressHeader::sizeHint() const {
    return {wMaxPx(400), look_.circle + kLabelGap + labelHeight() + 8};
}

StepProgressHeader::Columns StepProgressHeader::columns() const {
    const QStringList labels = labelTexts_();
    const auto widestOf = [&labels](const QFont& font) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& text : labels) widest = std::max(widest, metrics.horizontalAdvance(text));
        return widest;
    };
    // One column per circle. The header takes the page's width and draws in a band of at most 400 in
    // its middle. Labels wider than their circles' spacing would run into each other: the band then
    // grows just enough to keep them a gap apart. A window too narrow for that gives up the room beside
    // the outer circles first (their labels then end at the band's edges), then the labels' size, down
    // to the smallest fitted size.
    const TextStyle hint = MyTextStyles::displayHint();
    const int gap = wMaxPx(kLabelSpacing);
    const int widest = widestOf(hint.font());
    const int needed = circles_ * (widest + gap) + 2 * look_.sidePadding;
    const int band = std::min(width(), std::max(wMaxPx(400), needed));
    Columns out;
    out.side = std::clamp((band - circles_ * (widest + gap)) / 2, 0, look_.sidePadding);
    out.left = (width() - band) / 2.0 + out.side;
    out.width = std::max(0, band - 2 * out.side) / static_cast<double>(circles_);
    out.labelPixels =
        fittedFont(hint.font(), static_cast<int>(std::lround(hint.size)), [&](const QFont& font) {
            return widestOf(font) + gap <= out.width;
        }).pixelSize();
    return out;
}

QList<QRectF> StepProgressHeader::labelBounds() const {
    const Columns at = columns();
    QFont font = MyTextStyles::displayHint().font();
    font.setPixelSize(at.labelPixels);
    const QFontMetricsF metrics(font);
    QList<QRectF> bounds;
    const QStringList labels = labelTexts_();
    for (int step = 0; step < std::min(circles_, static_cast<int>(labels.size())); ++step) {
        const double centre = at.left + at.width * (step + 0.5);
        const double wide = metrics.horizontalAdvance(labels.at(step));
        bounds << QRectF(centre - wide / 2, 4 + look_.circle + kLabelGap, wide, metrics.height());
    }
    return bounds;
}

void StepProgressHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = QColor::fromRgba(myColorPrimaryProvider().state());
    const QColor white(255, 255, 255, 230);
    const QStringList labels = labelTexts_();
    // The connectors run between the circles' edges.
    const Columns at = columns();
    const double left = at.left;
    const double column = at.width;
    const int side = at.side;
    const int labelPixels = at.labelPixels;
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
        QFont labelFont = label.font();
        labelFont.setPixelSize(labelPixels);
        p.setFont(labelFont);
        p.setPen(label.color);
        p.drawText(QRectF(c.x() - column / 2 - side / 2.0, circle.bottom() + kLabelGap, column + side,
                          labelHeight()),
                   Qt::AlignHCenter | Qt::AlignTop, labels.at(step));
    }
}
