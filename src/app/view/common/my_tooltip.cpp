#include "view/common/my_tooltip.h"

#include "view/common/my_text_styles.h"
#include "view/common/painted_icon.h"
#include "view/common/screen_scaling.h"
#include "view/common/ui_scheduler.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

MyTooltip::MyTooltip(QWidget* child, QString message, std::chrono::milliseconds wait)
    : QObject(child), child_(child), message_(std::move(message)), wait_(wait) {
    child_->setAttribute(Qt::WA_Hover);
    child_->installEventFilter(this);
}

MyTooltip::~MyTooltip() {
    if (Scheduler* scheduler = uiScheduler()) cancelTimer(*scheduler, timer_);
    delete popup_;
}

void MyTooltip::setMessage(const QString& message) {
    message_ = message;
    if (!popup_) return;
    popup_->setText(message);
    // A message that changes while it shows (the banner under the pointer moved on to its next notice)
    // takes a box of its own size at once.
    if (isShowing()) showNow();
}

QSize MyTooltip::boxSize() const {
    // The box of this message alone: its widest line up to the limit, then as many wrapped lines as it
    // takes there. The label's own guess of a wrapped text's shape depends on what it held before and
    // on the face's average letter, and leaves a short message a large empty box.
    const int limit = static_cast<int>(ScreenScaling::instance().w(350));
    const QFontMetrics metrics(popup_->font());
    int widest = 0;
    for (const QString& line : message_.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QMargins frame = popup_->contentsMargins();
    const int width = std::min(limit, widest + 2 * popup_->margin() + frame.left() + frame.right() + 1);
    return {width, std::min(limit, popup_->heightForWidth(width))};
}

bool MyTooltip::isShowing() const {
    return popup_ && popup_->isVisible();
}

void MyTooltip::showNow() {
    if (!popup_) {
        popup_ = new QLabel(message_, child_->window());
        popup_->setObjectName(QStringLiteral("MyTooltip"));
        popup_->setWordWrap(true);
        popup_->setMargin(3);
        MyTextStyles::displayHint().applyTo(*popup_);
        popup_->setStyleSheet(
            QStringLiteral("QLabel#MyTooltip { background: rgb(97, 97, 97); border-radius: 4px; }"));
        popup_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    popup_->setText(message_);
    popup_->resize(boxSize());
    QWidget* window = child_->window();
    const QPoint topLeft = child_->mapTo(window, QPoint(0, 0));
    const QSize size = popup_->size();
    constexpr int kGap = 4;
    int x = 0;
    int y = 0;
    if (placement_ == Placement::beside) {
        // Right of the child when there is room there, left of it only when there is not.
        x = topLeft.x() + child_->width() + kGap;
        if (x + size.width() > window->width()) x = topLeft.x() - size.width() - kGap;
        y = topLeft.y() + (child_->height() - size.height()) / 2;
        y = std::clamp(y, 0, std::max(0, window->height() - size.height()));
    } else {
        x = topLeft.x() + (child_->width() - size.width()) / 2;
        // Above the child when there is room there, below it only when there is not.
        y = topLeft.y() - size.height() - kGap;
        if (y < 0) y = topLeft.y() + child_->height() + kGap;
    }
    x = std::clamp(x, 0, std::max(0, window->width() - size.width()));
    popup_->move(x, y);
    popup_->show();
    popup_->raise();
}

void MyTooltip::hideNow() {
    if (Scheduler* scheduler = uiScheduler()) cancelTimer(*scheduler, timer_);
    if (popup_) popup_->hide();
}

bool MyTooltip::pointerIsOnChild() const {
    // Without a position (an enter told without one) the pointer is taken to be where it came in.
    if (!pointer_) return true;
    return child_->isVisible() && child_->rect().contains(child_->mapFromGlobal(*pointer_));
}

bool MyTooltip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != child_) return QObject::eventFilter(watched, event);
    // Where the pointer is: a widget laid out anew under a resting pointer is told of no leave.
    if (const auto* pointed = dynamic_cast<const QSinglePointEvent*>(event);
        pointed != nullptr && pointed->pointCount() > 0 &&
        (event->type() == QEvent::Enter || event->type() == QEvent::HoverEnter ||
         event->type() == QEvent::HoverMove))
        pointer_ = pointed->globalPosition().toPoint();
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::HoverEnter: {
            Scheduler* scheduler = uiScheduler();
            if (wait_.count() <= 0 || scheduler == nullptr) {
                showNow();
                break;
            }
            cancelTimer(*scheduler, timer_);
            QPointer<MyTooltip> self(this);
            timer_ = scheduler->singleShot(wait_, [self] {
                if (!self) return;
                self->timer_ = kNoTimer;
                // The widget may have been moved from under the pointer while it waited.
                if (self->pointerIsOnChild()) self->showNow();
            });
            break;
        }
        case QEvent::Leave:
        case QEvent::HoverLeave:
        case QEvent::Hide:
            pointer_.reset();
            hideNow();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

QWidget* iconWithTooltip(PaintedIconShape shape, double size, const QColor& color, QMargins padding,
                         const QString& message, QWidget* parent,
                         std::chrono::milliseconds wait = std::chrono::milliseconds(0)) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(padding);
    auto* icon = new QLabel(box);
    icon->setPixmap(paintedIcon(shape, size, color));
    icon->setFixedSize(static_cast<int>(std::ceil(size)), static_cast<int>(std::ceil(size)));
    layout->addWidget(icon);
    new MyTooltip(icon, message, wait);
    return box;
}

}  // namespace

QWidget* myTooltipInfoIcon(const QString& message, QWidget* parent, std::chrono::milliseconds wait) {
    return iconWithTooltip(PaintedIconShape::infoOutline, wMax(20), QColor::fromRgba(kStandardGrey),
                           QMargins(0, wMaxPx(3), 0, 0), message, parent, wait);
}

QWidget* myTooltipLedBlinkIcon(const QString& message, QWidget* parent) {
    return iconWithTooltip(PaintedIconShape::sunLight, wMax(16), Qt::black, QMargins(4, 4, 4, 4), message,
                           parent);
}
