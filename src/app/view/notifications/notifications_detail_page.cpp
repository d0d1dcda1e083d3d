/*
 * Shows one active notice at a time, picked by an index into `positions`, which maps each row of
 * the list it was opened from to that notice's place in the active list. rebuild() reads the
 * current notice from the push-notify cache and replaces the whole body: the step keys, a divider,
 * the title row, and a scroll area holding the message and an optional details key. rebuild() runs
 * again whenever the cache changes. A step moves the index, rebuilds, records the selection for
 * the list and marks the new notice read. Each resize of the body lets placeTitle() move the title
 * between the fixed column and the scrolled content.
 */
#include "view/notifications/notifications_detail_page.h"

#include "core/bilingual_text.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/one_line_key.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/text/auto_size_label.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/scrolled_text_keys.h"
#include "view/common/text/selectable_breaking_text.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/notifications/notification_parts.h"
#include "view_model/color_roles.h"
#include "view_model/notifications/notification_actions.h"
#include "view_model/notifications/notification_dates.h"
#include "view_model/notifications/notification_lists.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/notifications_selected_index_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr BilingualText kTitle{"Notifications", "お知らせ"};
constexpr BilingualText kPrevious{"Previous notification", "前のお知らせ"};
constexpr BilingualText kNext{"Next notification", "次のお知らせ"};

// The step keys' padding, both sides together.
constexpr int kStepKeyPadding = 12;

// A step key: on a window too narrow for both in the full font, each keeps its text whole on one line
// at a smaller font.
QPushButton* textButton(const QString& label, QWidget* parent) {
    auto* button = new OneLineKey(
        label, &MyTextStyles::displayMedium, [] { return kStepKeyPadding; }, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    MyTextStyles::displayMedium().applyTo(*button);
    return button;
}

// The colour depends on isEnabled() at the moment of the call, so rebuild sets each key's enabled
// state before handing the key to followPrimaryColour.
void colourTextButton(QPushButton& button) {
    const QString colour =
        button.isEnabled() ? myColorPrimaryText().name() : QColor::fromRgba(kStandardGrey).name();
    button.setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; color: %1; padding: %2px; }")
            .arg(colour)
            .arg(kStepKeyPadding / 2));
}

}  // namespace

NotificationsDetailPage::NotificationsDetailPage(int start, QList<int> positions, QWidget* parent)
    : QWidget(parent), pos_(start), positions_(std::move(positions)) {
    setObjectName(QStringLiteral("NotificationsDetailPage"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(myColorMainBackgroundBase()));
    setPalette(palette);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    appBar_ = new MyAppBar(QString(), {}, true, this);
    column->addWidget(appBar_);
    // Any change to the cached notices rebuilds the page, reading the current notice again.
    connect(&pushNotifyCacheProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    rebuild();
    // Captures copies of the positions and the start row rather than the page. A start outside the
    // rows clears the selection instead of setting it.
    const auto selectStart = [positions = positions_, start] {
        if (start >= 0 && start < positions.size())
            notificationsSelectedIndexProvider().setState(positions.at(start));
        else
            notificationsSelectedIndexProvider().setState(std::nullopt);
    };
    // After the first frame, like the list under it expects.
    if (Scheduler* scheduler = uiScheduler())
        scheduler->singleShot(std::chrono::milliseconds(0), selectStart);
    else
        selectStart();
}

std::optional<DisplayedNotification> NotificationsDetailPage::currentNotice() const {
    // Two lookups can miss: the row index can fall outside the rows, or the row's active position
    // can be -1 or lie past the current active list.
    if (pos_ < 0 || pos_ >= positions_.size()) return std::nullopt;
    const int p = positions_.at(pos_);
    const QList<DisplayedNotification> active = filterActiveItems(pushNotifyCacheProvider().state());
    if (p < 0 || p >= active.size()) return std::nullopt;
    return active.at(p);
}

void NotificationsDetailPage::rebuild() {
    const int n = static_cast<int>(positions_.size());
    // Stepping past either end still lands on a row: with 5 rows, an index of 7 becomes 4 and the
    // title reads "(5/5)".
    pos_ = std::clamp(pos_, 0, std::max(0, n - 1));
    // A missing notice is shown as an empty one: the default title, no date, no message and no
    // link.
    const DisplayedNotification notice = currentNotice().value_or(DisplayedNotification());
    const int shownIndex = std::clamp(pos_ + 1, 1, std::max(n, 1));
    appBar_->setTitle(kTitle.text() + QStringLiteral("(%1/%2)").arg(shownIndex).arg(n));

    // The old body is hidden at once but deleted later, because rebuild runs from a click on a key
    // inside that body.
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    auto* body = new QWidget(this);
    body_ = body;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(wMaxPx(16), wMaxPx(4), wMaxPx(16), wMaxPx(16));
    column->setSpacing(wMaxPx(8));

    auto* steps = new QHBoxLayout;
    previous_ = textButton(kPrevious.text(), body);
    previous_->setObjectName(QStringLiteral("previousNotification"));
    // Previous is enabled only from the second row on, and next only before the last row. With a
    // single row, both are disabled.
    previous_->setEnabled(pos_ >= 1);
    // Both keys are drawn in the primary colour, which a colour dot changes while the page shows.
    followPrimaryColour(previous_, [button = previous_] { colourTextButton(*button); });
    next_ = textButton(kNext.text(), body);
    next_->setObjectName(QStringLiteral("nextNotification"));
    next_->setEnabled(pos_ < n - 1);
    followPrimaryColour(next_, [button = next_] { colourTextButton(*button); });
    connect(previous_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { step(1); });
    steps->addWidget(previous_);
    steps->addStretch(1);
    steps->addWidget(next_);
    column->addLayout(steps);
    auto* divider = new QFrame(body);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: white;"));
    column->addWidget(divider);
    divider_ = divider;

    const QString title =
        notice.contains(QStringLiteral("title")) ? notice.value(QStringLiteral("title")) : kTitle.text();
    titleBox_ = new QWidget(body);
    auto* titleRow = noticeTitleRow(title, formatDateShort(notice.value(QStringLiteral("date"))), titleBox_);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleBox_->setLayout(titleRow);
    column->addWidget(titleBox_);
    // noticeTitle() dereferences this pointer, so the title row must contain a QLabel with the
    // object name noticeTitle.
    noticeTitle_ = titleBox_->findChild<QLabel*>(QStringLiteral("noticeTitle"));
    // The new title box starts in the fixed column, and the flag records that, so placeTitle moves
    // it only when a resize calls for the other place.
    titleScrolls_ = false;

    auto* inner = new QWidget;
    auto* text = new QVBoxLayout(inner);
    text->setContentsMargins(0, 0, 0, 0);
    // The title keeps its gap to the message when it scrolls with it.
    text->setSpacing(column->spacing());
    scrolled_ = text;
    message_ = noticeMessageLabel(notice.value(QStringLiteral("message")), inner);
    text->addWidget(message_);
    details_ = nullptr;
    // A link made only of spaces counts as none, and details_ stays null.
    if (const QString url = notice.value(QStringLiteral("url")); !url.trimmed().isEmpty()) {
        details_ = detailsHereButton(url, false, inner);
        text->addWidget(details_, 0, Qt::AlignRight);
    }
    text->addStretch(1);
    QScrollArea* scroll = transparentScrollArea(inner, body);
    // A long notice, or a title that scrolls with its message in a small window, is read by keys too.
    scrollTextByKeys(*scroll);
    column->addWidget(scroll, 1);
    // The new body takes all the height left under the app bar.
    static_cast<QVBoxLayout*>(layout())->addWidget(body, 1);
    steps_ = steps;
    // The filter is installed on each new body, but eventFilter acts only on resizes of the body
    // that body_ points to now.
    body->installEventFilter(this);
}

bool NotificationsDetailPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == body_ && event->type() == QEvent::Resize) placeTitle();
    return QWidget::eventFilter(watched, event);
}

void NotificationsDetailPage::placeTitle() {
    auto* column = static_cast<QVBoxLayout*>(body_->layout());
    const QMargins margins = column->contentsMargins();
    // The room under the step keys and the divider, as the column lays them out.
    const int below = body_->height() - margins.top() - margins.bottom() - steps_->sizeHint().height() - 1 -
                      2 * column->spacing();
    // For example, a body 400 high with margins of 4 and 16, keys 30 high and spacing 8 leaves 400
    // − 4 − 16 − 30 − 1 − 16 = 333, so a title more than 166 high moves into the scrolled part.
    const int title = titleBox_->heightForWidth(body_->width() - margins.left() - margins.right());
    // A title taller than half that room would leave the message a slit to read through, or, in the
    // smallest windows, no room for its own last lines: it scrolls with the message instead.
    const bool scrolls = title > below / 2;
    // Nothing moves while the title stays on the same side, so most resizes change no layout.
    if (scrolls == titleScrolls_) return;
    titleScrolls_ = scrolls;
    if (scrolls) {
        column->removeWidget(titleBox_);
        // Placed at the top of the scrolled column, above the message, with the same gap as in the
        // outer column.
        scrolled_->insertWidget(0, titleBox_);
    } else {
        scrolled_->removeWidget(titleBox_);
        // Put back directly under the divider, the place rebuild first gives it.
        column->insertWidget(column->indexOf(divider_) + 1, titleBox_);
    }
    titleBox_->show();
}

void NotificationsDetailPage::step(int by) {
    // The index is not checked here: rebuild clamps it, so the check below fails only when there
    // are no rows.
    pos_ += by;
    rebuild();
    if (pos_ >= 0 && pos_ < positions_.size())
        notificationsSelectedIndexProvider().setState(positions_.at(pos_));
    // Only a step marks a notice read here; the list page writes the first notice as read before
    // it opens this page.
    markCurrentAsSeen();
}

void NotificationsDetailPage::markCurrentAsSeen() {
    const std::optional<DisplayedNotification> notice = currentNotice();
    if (!notice || notificationId(*notice).isEmpty()) return;
    // A failed write is not the reader's concern: the count is computed again all the same.
    markNotificationAsRead(*notice, [](bool written) {
        if (!written) notificationsBadgeCountProvider().invalidate();
    });
}

QString NotificationsDetailPage::title() const {
    // Empty when the app bar has no title label.
    return appBar_->titleLabel() ? appBar_->titleLabel()->text() : QString();
}
QString NotificationsDetailPage::noticeTitle() const {
    return noticeTitle_->text();
}
QString NotificationsDetailPage::noticeMessage() const {
    return message_->text();
}
