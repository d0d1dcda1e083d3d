#include "view/common/controls/my_tooltip.h"

#include "view/common/input/key_activation.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"

#include <QEnterEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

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
    // Keys set their message on every change of the record (many a second while a band is dragged).
    if (message == message_) return;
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
    const int limit = std::min(static_cast<int>(ScreenScaling::instance().w(350)), child_->window()->width());
    const QFontMetrics metrics(popup_->font());
    int widest = 0;
    for (const QString& line : message_.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QMargins frame = popup_->contentsMargins();
    const int width = std::max(1, std::min(limit, widest + 2 * popup_->margin() + frame.left() + frame.right() + 1));
    return {width, popup_->heightForWidth(width)};
}

void MyTooltip::fitText(int width, int height) {
    // The lines the label breaks the message into at this width.
    const QMargins frame = popup_->contentsMargins();
    const int textWidth = std::max(1, width - 2 * popup_->margin() - frame.left() - frame.right());
    struct Line {
        QString text;
        // The message from this line's start to its end, on one line.
        QString rest;
    };
    std::vector<Line> lines;
    const QStringList paragraphs = message_.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const QString& paragraph = paragraphs[p];
        const auto restFrom = [&](qsizetype start) {
            return (QStringList{paragraph.mid(start)} + paragraphs.mid(p + 1)).join(QLatin1Char(' '));
        };
        const std::size_t before = lines.size();
        QTextLayout layout(paragraph, popup_->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textWidth);
            lines.push_back({paragraph.mid(line.textStart(), line.textLength()).trimmed(), restFrom(line.textStart())});
        }
        layout.endLayout();
        if (lines.size() == before) lines.push_back({QString(), restFrom(0)});
    }
    // As many whole lines as fit, the last of them ending in an ellipsis that says the message goes on.
    const QFontMetrics metrics(popup_->font());
    for (std::size_t count = lines.size(); count > 0; --count) {
        QStringList shown;
        for (std::size_t i = 0; i + 1 < count; ++i) shown << lines[i].text;
        // One pixel of room for the label's rounding of the width it lays its text out in.
        shown << (count == lines.size()
                      ? lines.back().text
                      : metrics.elidedText(lines[count - 1].rest.simplified() + QStringLiteral(" \u2026"),
                                           Qt::ElideRight, textWidth - 1));
        popup_->setText(shown.join(QLatin1Char('\n')));
        if (popup_->heightForWidth(width) <= height) return;
    }
}

bool MyTooltip::isShowing() const {
    return popup_ && popup_->isVisible();
}

void MyTooltip::showNow() {
    if (message_.isEmpty()) {
        hideNow();
        return;
    }
    if (!popup_) {
        popup_ = new QLabel(child_->window());
        popup_->setObjectName(QStringLiteral("MyTooltip"));
        // A message may come from outside (a notice): it is shown as it is written, never as markup.
        popup_->setTextFormat(Qt::PlainText);
        popup_->setWordWrap(true);
        popup_->setMargin(3);
        MyTextStyles::displayHint().applyTo(*popup_);
        popup_->setStyleSheet(
            QStringLiteral("QLabel#MyTooltip { background: rgb(97, 97, 97); border-radius: 4px; }"));
        popup_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    popup_->setText(message_);
    QWidget* window = child_->window();
    const QPoint topLeft = child_->mapTo(window, QPoint(0, 0));
    const QSize whole = boxSize();
    const int limit = static_cast<int>(ScreenScaling::instance().w(350));
    constexpr int kGap = 4;
    // Above the child when there is room there, below it only when there is not; a message longer
    // than either room takes the larger. Beside the child, the box has the window's height.
    const int above = topLeft.y() - kGap;
    const int below = window->height() - (topLeft.y() + child_->height() + kGap);
    const bool goesAbove = whole.height() <= std::min(above, limit) ||
                           (whole.height() > std::min(below, limit) && above > below);
    const int room = placement_ == Placement::beside ? window->height() : goesAbove ? above : below;
    const int height = std::max(1, std::min(limit, room));
    if (whole.height() > height) fitText(whole.width(), height);
    popup_->resize(whole.width(), std::min(height, popup_->heightForWidth(whole.width())));
    const QSize size = popup_->size();
    int x = 0;
    int y = 0;
    if (placement_ == Placement::beside) {
        // Right of the child when there is room there, left of it only when there is not.
        x = topLeft.x() + child_->width() + kGap;
        if (x + size.width() > window->width()) x = topLeft.x() - size.width() - kGap;
        y = topLeft.y() + (child_->height() - size.height()) / 2;
    } else {
        x = topLeft.x() + (child_->width() - size.width()) / 2;
        y = goesAbove ? topLeft.y() - size.height() - kGap : topLeft.y() + child_->height() + kGap;
    }
    x = std::clamp(x, 0, std::max(0, window->width() - size.width()));
    y = std::clamp(y, 0, std::max(0, window->height() - size.height()));
    popup_->move(x, y);
    popup_->show();
    popup_->raise();
    watchAnchor(true);
}

void MyTooltip::hideNow() {
    if (Scheduler* scheduler = uiScheduler()) cancelTimer(*scheduler, timer_);
    watchAnchor(false);
    if (popup_) popup_->hide();
}

void MyTooltip::watchAnchor(bool watch) {
    for (const QPointer<QWidget>& ancestor : std::as_const(watched_))
        if (ancestor) ancestor->removeEventFilter(this);
    watched_.clear();
    if (!watch) return;
    // Every widget between the child and its window, and the window, whose size bounds the box.
    for (QWidget* ancestor = child_->parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        ancestor->installEventFilter(this);
        watched_.append(ancestor);
        if (ancestor->isWindow()) break;
    }
}

void MyTooltip::anchorMoved() {
    // Still under the pointer, the box follows its widget; moved away from it, the box closes.
    if (isShowing() && pointerIsOnChild())
        showNow();
    else
        hideNow();
}

bool MyTooltip::pointerIsOnChild() const {
    // Without a position (an enter told without one) the pointer is taken to be where it came in.
    if (!pointer_) return true;
    return child_->isVisible() && child_->rect().contains(child_->mapFromGlobal(*pointer_));
}

bool MyTooltip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != child_) {
        // An ancestor of the shown box's widget: a scrolled page moves the widget within it.
        if (auto* ancestor = qobject_cast<QWidget*>(watched); ancestor != nullptr && isShowing()) {
            const bool moved = event->type() == QEvent::Move && !ancestor->isWindow();
            if (moved || (event->type() == QEvent::Resize && ancestor->isWindow())) anchorMoved();
        }
        return QObject::eventFilter(watched, event);
    }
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
            pointer_.reset();
            // The keyboard still holds the widget: the message stays for it.
            if (!heldByKeyboard_) hideNow();
            break;
        case QEvent::Hide:
            pointer_.reset();
            hideNow();
            break;
        case QEvent::FocusIn:
            // Only when Tab brought it: a click focuses the widget too, and the pointer on it shows the
            // message already and takes it away when it leaves; a page or dialog made anew hands its focus
            // on without the user asking for anything.
            if (const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                shownWhileFocused_ && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
                heldByKeyboard_ = true;
                showNow();
            }
            break;
        case QEvent::FocusOut:
            // Unless the pointer rests on the widget and still asks for the message.
            if (heldByKeyboard_ && !(pointer_ && pointerIsOnChild())) hideNow();
            heldByKeyboard_ = false;
            break;
        case QEvent::Move:
            if (isShowing()) anchorMoved();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

MyTooltip& myTooltipOf(QWidget* widget, std::chrono::milliseconds wait) {
    if (auto* tooltip = widget->findChild<MyTooltip*>(QString(), Qt::FindDirectChildrenOnly)) return *tooltip;
    return *new MyTooltip(widget, QString(), wait);
}

QString myTooltipMessage(const QWidget* widget) {
    const auto* tooltip = widget->findChild<const MyTooltip*>(QString(), Qt::FindDirectChildrenOnly);
    return tooltip != nullptr ? tooltip->message() : QString();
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

void explainsToTheKeyboard(QWidget& widget) {
    MyTooltip& tooltip = myTooltipOf(&widget);
    tooltip.setShownWhileFocused(true);
    // The keys that press a control show the message again rather than reach the row around the icon.
    activateByKeys(widget, [tooltip = QPointer<MyTooltip>(&tooltip)] {
        if (tooltip) tooltip->showNow();
    });
}

QWidget* myTooltipInfoIcon(const QString& message, QWidget* parent, std::chrono::milliseconds wait) {
    QWidget* box = iconWithTooltip(PaintedIconShape::infoOutline, wMax(20), QColor::fromRgba(kStandardGrey),
                                   QMargins(0, wMaxPx(3), 0, 0), message, parent, wait);
    auto* icon = box->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    icon->setObjectName(QStringLiteral("infoIcon"));
    explainsToTheKeyboard(*icon);
    return box;
}

QWidget* myTooltipLedBlinkIcon(const QString& message, QWidget* parent) {
    return iconWithTooltip(PaintedIconShape::sunLight, wMax(16), Qt::black, QMargins(4, 4, 4, 4), message,
                           parent);
}
