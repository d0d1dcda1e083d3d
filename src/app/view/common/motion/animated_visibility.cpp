#include "view/common/motion/animated_visibility.h"

#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>

#include <algorithm>
#include <cmath>

AnimatedVisibility::AnimatedVisibility(bool visible, QWidget* child, QWidget* parent)
    : QWidget(parent), child_(child), shown_(visible), presence_(visible ? 1.0 : 0.0) {
    if (child_ != nullptr) {
        child_->setParent(this);
        fade_ = new QGraphicsOpacityEffect(child_);
        child_->setGraphicsEffect(fade_);
        // A child whose content changes (new texts, more lines) asks for a new layout: follow it.
        child_->installEventFilter(this);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    applyPresence(presence_);
}

AnimatedVisibility::~AnimatedVisibility() = default;

bool AnimatedVisibility::eventFilter(QObject* watched, QEvent* event) {
    if (watched == child_ && event->type() == QEvent::LayoutRequest) {
        const int height = sizeHint().height();
        if (height != this->height()) {
            setFixedHeight(height);
            child_->setGeometry(0, 0, width(), childHeight());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AnimatedVisibility::setShown(bool visible) {
    if (visible == shown_) return;
    shown_ = visible;
    Scheduler* scheduler = uiScheduler();
    const double target = visible ? 1.0 : 0.0;
    if (scheduler == nullptr) {
        applyPresence(target);
        return;
    }
    const double from = presence_;
    const QEasingCurve curve(visible ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    animation_ = std::make_unique<FrameAnimationController>(*scheduler);
    animation_->setDuration(std::chrono::milliseconds(500));
    animation_->onValue = [this, from, target, curve](double t) {
        applyPresence(from + (target - from) * curve.valueForProgress(t));
    };
    animation_->forward();
}

int AnimatedVisibility::childHeight() const {
    // Wrapped texts take more lines in a narrow place than their preferred size tells.
    if (width() > 0 && child_->hasHeightForWidth()) return child_->heightForWidth(width());
    return child_->sizeHint().height();
}

QSize AnimatedVisibility::sizeHint() const {
    if (child_ == nullptr) return {0, 0};
    const QSize full = child_->sizeHint();
    // Gone, the child takes no height: it need not be measured at its width.
    if (presence_ <= 0) return {full.width(), 0};
    return {full.width(), static_cast<int>(std::lround(childHeight() * presence_))};
}

QSize AnimatedVisibility::minimumSizeHint() const {
    // The child's own least width: a child that fits itself to the width it gets may be narrowed. Gone,
    // it holds no width either, or a hidden banner would keep a narrow window's page wider than it.
    const int least = child_ != nullptr && presence_ > 0 ? std::max(0, child_->minimumSizeHint().width()) : 0;
    return {least, sizeHint().height()};
}

void AnimatedVisibility::applyPresence(double presence) {
    presence_ = presence;
    if (fade_ != nullptr) {
        fade_->setOpacity(presence);
        // Only a fade in progress needs the effect. A child drawn through an effect cannot hold
        // another faded child of its own (a section that appears, holding rows that open), and
        // drawing through one costs every frame.
        fade_->setEnabled(presence < 1.0);
    }
    if (child_ != nullptr) child_->setVisible(presence > 0);
    // A layout gives a widget of no height its spacing all the same: gone, the piece is hidden. It shows
    // before it takes a height, so that the layouts it lies in hear of each new one.
    if (presence > 0) showAgain(standIn_);
    setFixedHeight(presence > 0 ? sizeHint().height() : 0);
    if (presence <= 0 && standIn_) standIn_->hide();
    updateGeometry();
    // A holder measures itself anew: its layout heard of no change while it was hidden.
    if (standIn_ && standIn_ != this && standIn_->layout() != nullptr) {
        standIn_->layout()->invalidate();
        standIn_->updateGeometry();
    }
}

void AnimatedVisibility::setStandIn(QWidget* holder) {
    if (standIn_ != holder) showAgain(standIn_);
    standIn_ = holder;
    if (standIn_ && presence_ <= 0) standIn_->hide();
}

void AnimatedVisibility::showAgain(QWidget* widget) {
    // Only what was hidden here is shown: a widget not yet in its page would open as a window of its own.
    if (widget != nullptr && widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        widget->show();
}

void AnimatedVisibility::resizeEvent(QResizeEvent*) {
    // The child keeps its full height and is uncovered from the top.
    if (child_ == nullptr) return;
    child_->resize(width(), child_->height());
    child_->setGeometry(0, 0, width(), childHeight());
    // A child whose height follows its width (a picture drawn to fit) keeps fitting.
    const int height = sizeHint().height();
    if (height != this->height()) setFixedHeight(height);
}
