/*
 * Keeps at most one message bar, which showSnackBar builds as a row of word-wrapped text and an
 * optional button, and placeOver lays along the bottom of the last rectangle it was given. Before
 * each bar is shown the area may move from the pages' widget to their window, so placeOver maps
 * the rectangle through the pages' offset in whatever parent the area has then. A scheduler timer,
 * tied to the bar it was started for, hides that bar when it runs out. hideCurrentSnackBar cancels
 * that timer and frees the bar once the current event is done.
 */
#include "view/app/snack_bar_area.h"

#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// The opaque fill painted under every bar.
constexpr QRgb kBarBackground = 0xFF323232;

}  // namespace

SnackBarArea::SnackBarArea(Scheduler* scheduler, QWidget* parent)
    : QWidget(parent), scheduler_(scheduler), pages_(parent) {
    setObjectName(QStringLiteral("SnackBarArea"));
    // Once lifted to the window, the area is no longer deleted with its pages' widget.
    if (parent != nullptr) connect(parent, &QObject::destroyed, this, [this] { delete this; });
    hide();
}

SnackBarArea::~SnackBarArea() {
    // A timer still pending would otherwise call back into this area after it is gone.
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, timeout_);
}

void SnackBarArea::liftOverDialogs() {
    if (!pages_) return;
    QWidget* window = pages_->window();
    // Nothing moves when the pages are themselves a window, or when the area already sits on the
    // window. setParent hides a widget, which showSnackBar undoes with its show().
    if (window == pages_ || window == parentWidget()) return;
    setParent(window);
}

void SnackBarArea::showSnackBar(const SnackBarContent& content, std::chrono::seconds duration) {
    // The old bar and its timer go first, so the timeout of a replaced bar never reaches the new
    // one.
    hideCurrentSnackBar();
    liftOverDialogs();
    bar_ = new QWidget(this);
    auto* row = new QHBoxLayout(bar_);
    auto* message = new QLabel(content.text, bar_);
    message->setObjectName(QStringLiteral("snackBarText"));
    message->setWordWrap(true);
    MyTextStyles::displayMediumClip().applyTo(*message);
    row->addWidget(message, 1);
    QPushButton* button = nullptr;
    if (content.action) {
        button = new QPushButton(content.action->label, bar_);
        button->setObjectName(QStringLiteral("snackBarAction"));
        MyElevatedButtonStyles::normal().applyTo(*button);
        MyTextStyles::displayMedium().applyTo(*button);
        button->setCursor(Qt::PointingHandCursor);
        // The action may replace or hide this very bar; it runs once the click has been handled.
        const auto action = content.action->onPressed;
        connect(button, &QAbstractButton::clicked, this, [action] {
            if (action) action();
        });
        row->addWidget(button, 0, Qt::AlignVCenter);
    }
    // A bar that shows while the window is resized takes the lengths of the size it ends in.
    followScale(bar_, [row, message, button, action = content.action.has_value()] {
        row->setContentsMargins(wMaxPx(16), wMaxPx(6), action ? wMaxPx(8) : wMaxPx(16), wMaxPx(6));
        row->setSpacing(wMaxPx(8));
        message->setMinimumHeight(wMaxPx(36));
        if (button == nullptr) return;
        button->setFixedHeight(wMaxPx(36));
        button->setMinimumWidth(button->sizeHint().width() + wMaxPx(24));
    });
    if (scheduler_ != nullptr) {
        QPointer<QWidget> shown(bar_);
        // The callback clears timeout_ before hiding, so hideCurrentSnackBar finds no timer to
        // cancel. The pointer check leaves alone a bar that was already replaced or deleted.
        timeout_ = scheduler_->singleShot(duration, [this, shown] {
            timeout_ = kNoTimer;
            if (shown && shown == bar_) hideCurrentSnackBar();
        });
    }
    // Uses the rectangle of the last placeOver call, so a new bar lands where the layout last put
    // the area.
    placeOver(over_);
    bar_->show();
    show();
    raise();
}

void SnackBarArea::hideCurrentSnackBar() {
    if (scheduler_ != nullptr) cancelTimer(*scheduler_, timeout_);
    if (bar_ == nullptr) return;
    // A button's click may be what hides the bar: the bar goes after the click has been handled.
    bar_->hide();
    bar_->deleteLater();
    bar_ = nullptr;
    hide();
}

void SnackBarArea::placeOver(const QRect& rect) {
    over_ = rect;
    // An empty rectangle is stored for later but places nothing.
    if (bar_ == nullptr || rect.isEmpty()) return;
    const int height =
        std::min(rect.height(), bar_->heightForWidth(rect.width()) > 0 ? bar_->heightForWidth(rect.width())
                                                                       : bar_->sizeHint().height());
    const QPoint origin =
        pages_ && parentWidget() != nullptr ? pages_->mapTo(parentWidget(), QPoint(0, 0)) : QPoint(0, 0);
    // For example, rect (0, 0, 800, 600) and a bar 48 high give y = 599 + 1 − 48 = 552, so the
    // bar's last row is the rectangle's last row. QRect's bottom() is one less than top plus
    // height, hence the +1.
    setGeometry(origin.x() + rect.left(), origin.y() + rect.bottom() + 1 - height, rect.width(), height);
    bar_->setGeometry(0, 0, rect.width(), height);
}

QString SnackBarArea::text() const {
    if (bar_ == nullptr) return {};
    // The label is found by the object name given to it in showSnackBar.
    const auto* message = bar_->findChild<QLabel*>(QStringLiteral("snackBarText"));
    return message != nullptr ? message->text() : QString();
}

QAbstractButton* SnackBarArea::actionButton() const {
    return bar_ != nullptr ? bar_->findChild<QAbstractButton*>(QStringLiteral("snackBarAction")) : nullptr;
}

void SnackBarArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(kBarBackground));
}
