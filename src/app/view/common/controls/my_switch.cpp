/*
 * Draws and drives an on/off switch, and a list row that carries one. A tap or a released space
 * bar only asks the owner, through the callback, for the opposite value. The switch changes when
 * `setValue` passes the new value back: the knob then slides from where it is now over 200 ms, or
 * jumps there when there is no scheduler or the widget is hidden. `knob_`, from 0 to 1, is the one
 * position that painting reads. The row hands its own taps to its switch's `toggle`, so both reach
 * the same callback.
 */
#include "view/common/controls/my_switch.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"
#include "view_model/color_roles.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

constexpr std::chrono::milliseconds kToggleDuration{200};

}  // namespace

MySwitch::MySwitch(bool value, std::function<void(bool)> onToggle, QWidget* parent)
    : QWidget(parent), value_(value), onToggle_(std::move(onToggle)), knob_(value ? 1.0 : 0.0) {
    followScale(this, [this] { setFixedSize(wMaxPx(44), wMaxPx(24)); });
    setCursor(Qt::PointingHandCursor);
    // A switch that asks nothing does nothing: no Tab stop.
    if (onToggle_) setFocusPolicy(Qt::StrongFocus);
}

MySwitch::~MySwitch() = default;

QSize MySwitch::sizeHint() const {
    return {wMaxPx(44), wMaxPx(24)};
}

void MySwitch::setValue(bool value) {
    // An echo of the present value returns here, so an owner that passes every value back never
    // restarts the slide.
    if (value == value_) return;
    value_ = value;
    const double target = value ? 1.0 : 0.0;
    Scheduler* scheduler = uiScheduler();
    if (scheduler == nullptr || !isVisible()) {
        knob_ = target;
        update();
        return;
    }
    // The slide starts from the knob's present place, not from the far end. A reversal mid-slide
    // turns back smoothly: with the knob at 0.4 heading for 1, `setValue(false)` runs it from 0.4
    // to 0 as t goes from 0 to 1.
    from_ = knob_;
    animation_ = std::make_unique<FrameAnimationController>(*scheduler);
    animation_->setDuration(kToggleDuration);
    animation_->onValue = [this, target](double t) {
        knob_ = from_ + (target - from_) * t;
        update();
    };
    animation_->forward();
}

void MySwitch::toggle() {
    if (onToggle_) onToggle_(!value_);
}

void MySwitch::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only inside the switch, so a press dragged off it does not toggle.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) toggle();
}

namespace {

bool isPlainSpace(const QKeyEvent& event) {
    return event.key() == Qt::Key_Space &&
           (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

}  // namespace

// The switch toggles when the bar comes up, as a key does: holding the bar down toggles once, whether the
// system repeats the press with releases between (marked as repeats) or without.
void MySwitch::keyPressEvent(QKeyEvent* event) {
    if (!isPlainSpace(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) spaceDown_ = true;
}

void MySwitch::keyReleaseEvent(QKeyEvent* event) {
    if (!isPlainSpace(*event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // `std::exchange` clears the flag and reports whether the press was seen here. A release whose
    // press went to another widget does nothing, and repeated releases are skipped.
    if (event->isAutoRepeat() || !std::exchange(spaceDown_, false)) return;
    toggle();
}

void MySwitch::focusOutEvent(QFocusEvent* event) {
    // Without this, a press before focus left could pair with a later release after focus returns.
    spaceDown_ = false;
    QWidget::focusOutEvent(event);
}

void MySwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel border line inside the widget.
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(20.0, track.height() / 2);
    const QColor on = QColor::fromRgba(myColorPrimary());
    const QColor off = QColor::fromRgba(myColorCardBackground());
    if (value_) {
        painter.setPen(Qt::NoPen);
    } else {
        painter.setPen(QPen(QColor::fromRgba(0xE6FFFFFF), 1));
    }
    painter.setBrush(value_ ? on : off);
    painter.drawRoundedRect(track, radius, radius);
    const double padding = 4 * wMax(44) / 44;
    const double knob = wMax(12);
    const double left = padding;
    const double right = width() - padding - knob;
    // With width 44, padding 4 and knob 12, left is 4 and right is 28; at a `knob_` of 0.5, x is
    // 16.
    const double x = left + (right - left) * knob_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(value_ ? QColor::fromRgba(myColorActiveToggle()) : QColor(Qt::white));
    painter.drawEllipse(QRectF(x, (height() - knob) / 2, knob, knob));
}

MySwitchListTile::MySwitchListTile(QWidget* title, bool value, std::function<void(bool)> onChanged,
                                   QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    if (title != nullptr) layout->addWidget(title, 1);
    // The switch gets the row's callback, so tapping the row and tapping the switch act the same.
    switch_ = new MySwitch(value, onChanged, this);
    auto* box = new QWidget(this);
    followScale(box, [box] { box->setFixedWidth(wMaxPx(44)); });
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(switch_);
    layout->addWidget(box);
    setMinimumHeight(48);
    setCursor(Qt::PointingHandCursor);
}

void MySwitchListTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) switch_->toggle();
}
