#include "view/common/pictures/still_backdrop.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

StillBackdrop::StillBackdrop(QWidget& owner) : owner_(owner) {}

StillBackdrop::~StillBackdrop() {
    watchAncestors(false);
}

QPoint StillBackdrop::positionInWindow() const {
    return owner_.mapTo(owner_.window(), QPoint(0, 0));
}

void StillBackdrop::updateFrame() {
    updateFrame(owner_.rect());
}

void StillBackdrop::updateFrame(const QRect& changed) {
    if (!owner_.isVisible()) return;
    if (isHeld() &&
        (position_ != positionInWindow() || size_ != owner_.size() || ratio_ != owner_.devicePixelRatioF()))
        drop();
    // Without a picture the widget was last painted transparent: all of it is drawn anew.
    const bool whole = !isHeld();
    if (whole) capture();
    frameAsked_ = true;
    // Painted at once, in the timer's own turn of the event loop: a posted update would cost every
    // frame a second pass of the loop.
    owner_.repaint(whole ? owner_.rect() : changed);
}

void StillBackdrop::capture() {
    QWidget* window = owner_.window();
    const double ratio = owner_.devicePixelRatioF();
    const QRect area(positionInWindow(), owner_.size());
    if (area.isEmpty()) return;
    QPixmap picture(area.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // The window draws everything under the widget there; the widget itself draws nothing meanwhile,
    // and is not opaque, or the window would leave its place out.
    capturing_ = true;
    owner_.setAttribute(Qt::WA_OpaquePaintEvent, false);
    window->render(&picture, QPoint(), QRegion(area), QWidget::DrawWindowBackground);
    // Only what lies beneath: the window's children stacked over the branch that holds the widget (the
    // veils of dialogs, which show this widget's frames through them) are left out. A child paints
    // over the window as on screen, with no background of its own unless it fills one.
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || !widget->isVisible()) continue;
        const QRegion part = QRegion(area.translated(-widget->pos())) & widget->rect();
        // A rendered region is drawn with its bounding corner at the given place.
        if (!part.isEmpty())
            widget->render(&picture, widget->pos() + part.boundingRect().topLeft() - area.topLeft(), part,
                           QWidget::DrawChildren);
        if (widget->isAncestorOf(&owner_)) break;
    }
    capturing_ = false;
    picture_ = picture;
    position_ = area.topLeft();
    size_ = area.size();
    ratio_ = ratio;
    owner_.setAttribute(Qt::WA_OpaquePaintEvent, true);
    watchAncestors(true);
}

bool StillBackdrop::paintBeneath(QPainter& painter) {
    if (capturing_) return false;
    const bool frame = frameAsked_;
    frameAsked_ = false;
    if (!isHeld()) return true;
    painter.drawPixmap(0, 0, picture_);
    // Something else repainted the widget: what lies beneath may have changed, so the next turn
    // repaints it transparent and the next frame takes the picture again.
    if (!frame) release();
    return true;
}

void StillBackdrop::release() {
    if (!isHeld()) return;
    drop();
    owner_.update();
}

void StillBackdrop::drop() {
    watchAncestors(false);
    picture_ = QPixmap();
    owner_.setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void StillBackdrop::watchAncestors(bool watch) {
    for (QWidget* widget = &owner_; widget != nullptr; widget = widget->parentWidget()) {
        if (watch)
            widget->installEventFilter(this);
        else
            widget->removeEventFilter(this);
        if (widget->isWindow()) break;
    }
}

bool StillBackdrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ParentChange:
        case QEvent::Hide:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            // Arrives before the repaint it causes: that repaint then draws what lies beneath anew.
            drop();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
