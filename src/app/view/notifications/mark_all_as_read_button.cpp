/*
 * Builds the key that marks every notification read, and the dialog that confirms it. The key
 * follows the unread badge count: each change of that provider reruns refresh, which enables the
 * key only while the count is above zero, repaints its icon white or grey and swaps its hint. A
 * click opens a new MarkAllAsReadDialog, centred over a backdrop. The dialog's positive key
 * disables itself, calls markAllNotificationsAsRead and closes the dialog once the callback comes
 * back, whatever the result.
 */
#include "view/notifications/mark_all_as_read_button.h"

#include "core/bilingual_text.h"
#include "view/app/navigator.h"
#include "view/common/controls/my_tooltip.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/dialogs/dialog_parts.h"
#include "view_model/notifications/notification_actions.h"
#include "view_model/notifications_badge_count_notifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr BilingualText kEnabledHint{"Mark all notifications as read.", "すべてのお知らせを既読にします。"};
constexpr BilingualText kDisabledHint{
    "There are no unread notifications.\n\nSelect \"All\" to view currently delivered notifications. ",
    "未読のお知らせはありません。\n\n「すべて」を選ぶと配信中のお知らせを確認できます。"};
constexpr BilingualText kTitle{"Mark all as read", "すべて既読"};
constexpr BilingualText kQuestion{"Mark all notifications as read?", "すべてのお知らせを既読にしますか？"};
constexpr BilingualText kMark{"Mark all as read", "すべて既読にする"};
constexpr BilingualText kCancel{"Cancel", "キャンセル"};

// The question wraps, so a long line stays within the dialog's width instead of widening it.
QLabel* questionLabel() {
    auto* label = new QLabel(kQuestion.text());
    label->setWordWrap(true);
    MyTextStyles::displayMediumClip().applyTo(*label);
    return label;
}

}  // namespace

MarkAllAsReadButton::MarkAllAsReadButton(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("markAllAsReadButton"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    button_ = new QToolButton(this);
    // A click focuses the key, as it does a push button: a dialog it opens gives the focus back to it.
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setAutoRaise(true);
    button_->setCursor(Qt::PointingHandCursor);
    button_->setIconSize(QSize(wMaxPx(24), wMaxPx(24)));
    button_->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 4px; }"));
    layout->addWidget(button_);
    // The hint sits on the holder, so it also shows over the disabled button.
    tooltip_ = new MyTooltip(this, QString());
    connect(button_, &QToolButton::clicked, this, &MarkAllAsReadButton::confirm);
    // The connection has this widget as its context, so Qt drops it when the key is destroyed.
    connect(&notificationsBadgeCountProvider(), &StateNotifierBase::changed, this,
            &MarkAllAsReadButton::refresh);
    // Run once here, so the key matches the current count before any change arrives.
    refresh();
}

void MarkAllAsReadButton::refresh() {
    // A count of zero or below disables the key.
    const bool enabled = notificationsBadgeCountProvider().state() > 0;
    button_->setEnabled(enabled);
    const QColor color = enabled ? QColor(Qt::white) : QColor::fromRgba(kStandardGrey);
    const QPixmap icon = paintedIcon(PaintedIconShape::doneAll, wMax(24), color, devicePixelRatioF());
    // The same pixmap is used for the Normal and Disabled modes, so Qt does not grey the disabled
    // icon on its own; the grey painted above is the only dimming.
    QIcon both;
    both.addPixmap(icon, QIcon::Normal);
    both.addPixmap(icon, QIcon::Disabled);
    button_->setIcon(both);
    tooltip_->setMessage(enabled ? kEnabledHint.text() : kDisabledHint.text());
}

void MarkAllAsReadButton::confirm() {
    // Each click builds a fresh dialog.
    showCenteredModalDialogWithBackdrop(this, new MarkAllAsReadDialog());
}

MarkAllAsReadDialog::MarkAllAsReadDialog(QWidget* parent)
    : MyDialog(dialogTitleLabel(kTitle.text()), questionLabel(), positiveDialogButton(kMark.text()),
               negativeDialogButton(kCancel.text()), parent) {
    // The positive key is passed third and the negative one fourth; each is found as the first
    // push button inside its cell.
    mark_ = leftCell()->findChild<QPushButton*>();
    cancel_ = rightCell()->findChild<QPushButton*>();
    connect(cancel_, &QAbstractButton::clicked, this, [this] { finish(); });
    connect(mark_, &QAbstractButton::clicked, this, [this] {
        // Disabled at once, so a second click cannot start a second run while the first is
        // pending.
        mark_->setEnabled(false);
        // Whether every mark was written or one failed, the dialog closes; the ids written stay read.
        markAllNotificationsAsRead([self = QPointer(this)](bool) {
            // The QPointer covers a dialog destroyed before the callback runs; the isFinished
            // check keeps the dialog from finishing twice, for example after Cancel already closed
            // it.
            if (self && !self->isFinished()) self->finish();
        });
    });
}

MarkAllAsReadButton* markAllAsReadButton(QWidget* context) {
    return new MarkAllAsReadButton(context);
}
