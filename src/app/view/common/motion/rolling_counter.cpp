/*
 * Draws an integer as a row of digit cells, each place sliding vertically from its old count
 * toward its new one as a clock-timed roll progresses. setValue records the start point and the
 * start time, and progress() reads the elapsed time. placeValue, places, sizeHint and paintEvent
 * all derive from from_, to_ and that progress. Without a scheduler every change lands at once.
 */
#include "view/common/motion/rolling_counter.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Counts the decimal digits of a non-negative number: 0 gives 1 and 123 gives 3.
int digitsOf(long long magnitude) {
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

RollingCounter::RollingCounter(int value, TextStyle style, QWidget* parent)
    : QWidget(parent), style_(std::move(style)), from_(value), to_(value) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    clock_ = uiScheduler();
    // With no clock there is no frame animation, and setValue then snaps from_ to to_.
    if (clock_ != nullptr) {
        roll_ = std::make_unique<FrameAnimationController>(*clock_);
        roll_->setDuration(kRollDuration);
        // Each frame only asks for a repaint; the digits come from progress(), not from the
        // frame's value.
        roll_->onValue = [this](double) { update(); };
    }
    // A scaled text takes the size of a new scale as every label's does.
    if (style_.designSize > 0) {
        connect(&ScreenScaling::instance(), &ScreenScaling::scaleChanged, this, [this] {
            if (style_.designSize > 0) setStyle(style_.scaledCopy(style_.designSize, style_.color));
        });
    }
}

RollingCounter::~RollingCounter() = default;

void RollingCounter::setValue(int value) {
    // An unchanged target leaves a running roll alone.
    if (value == to_) return;
    // The next roll starts where the units stand now, so a quick second change never jumps back.
    from_ = shownValue();
    to_ = value;
    if (clock_ == nullptr) {
        from_ = to_;
    } else {
        rolled_ = false;
        rollStart_ = clock_->now();
        roll_->reset();
        roll_->forward();
    }
    updateGeometry();
    update();
}

bool RollingCounter::isRolling() const {
    return progress() < 1.0;
}

double RollingCounter::progress() const {
    // Example: 150 ms into the 300 ms roll gives 0.5, and past 300 ms it stays at 1.
    if (rolled_ || clock_ == nullptr) return 1.0;
    const double elapsed = static_cast<double>((clock_->now() - rollStart_).count());
    return std::clamp(elapsed / static_cast<double>(kRollDuration.count()), 0.0, 1.0);
}

void RollingCounter::setStyle(const TextStyle& style) {
    style_ = style;
    updateGeometry();
    update();
}

double RollingCounter::placeValue(int place) const {
    const double unit = std::pow(10.0, place);
    // The units place rolls on the exact value, and higher places roll on the whole count of
    // 10^place with the sign kept: from 9 to 10 the tens go 0 to 1 and the units 9 to 10, and
    // halfway through both are at 0.5.
    const double from = place == 0 ? from_ : std::floor(std::abs(from_) / unit) * (from_ < 0 ? -1 : 1);
    const double to =
        place == 0 ? to_ : std::floor(std::abs(static_cast<double>(to_)) / unit) * (to_ < 0 ? -1 : 1);
    return from + (to - from) * progress();
}

int RollingCounter::places() const {
    // Example: a roll from 9 to 10 gives 2 places, both while rolling and after.
    const double largest = std::max(std::abs(from_), std::abs(static_cast<double>(to_)));
    // While rolling, a place shows once either end of the roll needs it.
    const double shown = progress() >= 1.0 ? std::abs(static_cast<double>(to_)) : largest;
    return digitsOf(static_cast<long long>(std::ceil(shown)));
}

QSize RollingCounter::sizeHint() const {
    const QFontMetricsF metrics(style_.font());
    double digit = 0;
    // The widest of the ten digits sets every cell, so the width does not change with the digits
    // shown.
    for (char c = '0'; c <= '9'; ++c) digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    const int sign = to_ < 0 ? 1 : 0;
    return {static_cast<int>(
                std::ceil(digit * (places() + sign) + metrics.horizontalAdvance(QLatin1Char('-')) * sign)),
            static_cast<int>(std::ceil(metrics.height()))};
}

void RollingCounter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(style_.font());
    painter.setPen(style_.color);
    const QFontMetricsF metrics(style_.font());
    double digitWidth = 0;
    for (char c = '0'; c <= '9'; ++c)
        digitWidth = std::max(digitWidth, metrics.horizontalAdvance(QLatin1Char(c)));
    const int count = places();
    // While rolling, the minus shows if either end is negative.
    const bool negative = (progress() >= 1.0 ? to_ : std::min<double>(from_, to_)) < 0;
    const double signWidth = negative ? metrics.horizontalAdvance(QLatin1Char('-')) : 0;
    const double total = digitWidth * count + signWidth;
    const double lineHeight = metrics.height();
    double x = (width() - total) / 2;
    const double top = (height() - lineHeight) / 2;
    // Clipping to one line hides the parts of digits that slide above or below the cell.
    painter.setClipRect(QRectF(0, top, width(), lineHeight));
    if (negative) {
        painter.drawText(QRectF(x, top, signWidth, lineHeight), Qt::AlignCenter, QStringLiteral("-"));
        x += signWidth;
    }
    // Places are drawn from the highest on the left, one widest-digit cell each.
    for (int place = count - 1; place >= 0; --place, x += digitWidth) {
        // The digit rolled from slides up and out while the next one comes up from below.
        const double position = std::abs(placeValue(place));
        const double whole = std::floor(position);
        const double fraction = position - whole;
        // A position of 9.5 draws a 9 raised half a line and a 0 half a line below it; a whole
        // position draws a single digit.
        const int digit = static_cast<int>(std::fmod(whole, 10.0));
        const QRectF cell(x, top - fraction * lineHeight, digitWidth, lineHeight);
        painter.drawText(cell, Qt::AlignCenter, QString::number(digit));
        if (fraction > 0)
            painter.drawText(cell.translated(0, lineHeight), Qt::AlignCenter,
                             QString::number((digit + 1) % 10));
    }
}
