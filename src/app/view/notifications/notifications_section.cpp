/*
 * Builds the notification section shared by both layouts afresh from the push cache, the stored
 * read marks and the agreement flag whenever one of four notifiers signals a change. rebuild drops
 * the previous content widget, lets state_ filter what is shown, then buildSection picks the
 * consent gate, the empty placeholder, or the title and header over the subclass's buildList. The
 * toggle's callback runs through pressToggle, which updates state_ and rebuilds in turn. After
 * each build, every old row is paired with a new row and both are handed to markStandIn.
 */
#include "view/notifications/notifications_section.h"

#include "core/bilingual_text.h"
#include "repositories/app_settings_repository.h"
#include "view/common/input/stand_in.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/consent/test_server_banner.h"
#include "view/notifications/mark_all_as_read_button.h"
#include "view/notifications/notification_list_tile.h"
#include "view/notifications/notification_parts.h"
#include "view/notifications/notification_placeholders.h"
#include "view/notifications/notifications_filter_toggle.h"
#include "view_model/notifications/notification_dates.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/notifications_selected_index_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr BilingualText kTitle{"Notifications", "お知らせ"};
constexpr BilingualText kAll{"All", "すべて"};
constexpr BilingualText kUnread{"Unread", "未読"};
constexpr BilingualText kNoUnread{
    "There are no unread notifications.\n\nSelect \"All\" to view currently delivered notifications. ",
    "未読のお知らせはありません。\n\n「すべて」を選ぶと配信中のお知らせを確認できます。"};

constexpr double kToggleFillOpacity = 0.3;

}  // namespace

// The constructor connects the notifiers but does not build. Inside a base constructor, a call to
// the pure virtual buildList would not reach the subclass.
NotificationsSection::NotificationsSection(NotificationsLayout layout, QWidget* parent)
    : QWidget(parent), state_(layout) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // All four notifiers trigger the same full rebuild. There is no partial update path.
    const auto again = [this] { rebuild(); };
    connect(&pushNotifyCacheProvider(), &StateNotifierBase::changed, this, again);
    connect(&notificationsBadgeCountProvider(), &StateNotifierBase::changed, this, again);
    connect(&privacyPolicyAgreementNotifier(), &StateNotifierBase::changed, this, again);
    connect(&notificationsSelectedIndexProvider(), &StateNotifierBase::changed, this, again);
}

void NotificationsSection::rebuild() {
    // This must be taken before content_ is replaced, because rows() looks only under content_.
    const QList<NotificationListTile*> before = rows();
    // The old content may be the sender of what made us rebuild (a toggle segment): it goes later.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    auto* content = new QWidget(this);
    // content_ is a QPointer, so it turns null by itself once the deferred deletion of an old
    // content widget runs.
    content_ = content;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The active notices and read marks are read once and passed down. state_, buildSection and
    // buildList therefore all work from the same snapshot.
    const QList<DisplayedNotification> active = filterActiveItems(pushNotifyCacheProvider().state());
    const QStringList seen = AppSettingsRepository::instance().getSeenPushNotifyMessageIds();
    state_.build(active, seen);
    buildSection(*column, active, seen);
    static_cast<QVBoxLayout*>(layout())->addWidget(content);
    // The focus on a row, and a page opened from it, come back to the row of the same notice, or of the
    // notice that now stands in the place of one gone.
    const QList<NotificationListTile*> after = rows();
    // Each old row first maps to the new row at the same position, clamped to the last one, and
    // then to a new row with the same non-empty id. For example, old rows a, b, c and new rows a,
    // c give a to a, b to c (position 1), and c to c (by id). With no new rows, nothing is paired.
    for (qsizetype i = 0; i < before.size() && !after.isEmpty(); ++i) {
        NotificationListTile* row = after[std::min(i, after.size() - 1)];
        for (NotificationListTile* same : after)
            if (!before[i]->noticeId().isEmpty() && same->noticeId() == before[i]->noticeId()) row = same;
        markStandIn(*before[i], *row);
    }
}

void NotificationsSection::buildSection(QVBoxLayout& column, const QList<DisplayedNotification>& active,
                                        const QStringList& seenIds) {
    QWidget* parent = column.parentWidget();
    // The gate and empty views return before the header, so they create no count label or toggle.
    if (!privacyPolicyAgreementNotifier().state()) {
        view_ = View::consentGate;
        column.addWidget(privacyBlockedContent(parent, {new TestServerBanner}));
        return;
    }
    // active is the list after filterActiveItems, so a cache holding only inactive notices also
    // shows the empty placeholder.
    if (active.isEmpty()) {
        view_ = View::empty;
        column.addWidget(noNotificationsPlaceholder(parent, wMax(140)));
        return;
    }
    view_ = View::list;
    column.addWidget(new TestServerBanner(parent));
    auto* title = new QLabel(kTitle.text(), parent);
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(wMaxPx(56));
    MyTextStyles::titleMedium().applyTo(*title);
    column.addWidget(title);

    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(wMaxPx(16), 0, wMaxPx(8), wMaxPx(8));
    // The count is of state_.shown(), the list after the unread filter, not of every active
    // notice.
    count_ = new QLabel(notificationCountText(state_.shown().size()), header);
    count_->setObjectName(QStringLiteral("notificationCount"));
    MyTextStyles::displayMedium().applyTo(*count_);
    row->addWidget(count_, 1);
    toggle_ = new NotificationsFilterToggle(
        state_.unreadOnly(), [this](bool unreadOnly) { pressToggle(unreadOnly); }, kToggleFillOpacity,
        kAll.text(), kUnread.text(), header);
    toggle_->setFixedHeight(wMaxPx(38));
    row->addWidget(toggle_);
    row->addSpacing(wMaxPx(8));
    row->addWidget(markAllAsReadButton(header));
    // The default QWIDGETSIZE_MAX lets the header span the column. Any other width fixes the
    // header to that width and centres it.
    if (headerMaxWidth() == QWIDGETSIZE_MAX) {
        column.addWidget(header);
    } else {
        header->setFixedWidth(headerMaxWidth());
        column.addWidget(header, 0, Qt::AlignHCenter);
    }
    // The subclass's list is added last, under the header.
    buildList(column, active, seenIds);
}

void NotificationsSection::pressToggle(bool unreadOnly) {
    // The cache and read marks are read again here rather than reused from the last build. The
    // selected-index notifier goes to state_.toggle with them, and the rebuild then shows the new
    // filter.
    state_.toggle(unreadOnly, filterActiveItems(pushNotifyCacheProvider().state()),
                  AppSettingsRepository::instance().getSeenPushNotifyMessageIds(),
                  notificationsSelectedIndexProvider());
    rebuild();
}

QString NotificationsSection::countText() const {
    // This gives an empty string when no count label is alive.
    return count_ ? count_->text() : QString();
}

NotificationsFilterToggle* NotificationsSection::toggle() const {
    return toggle_;
}

QList<NotificationListTile*> NotificationsSection::rows() const {
    // Before the first build there is no content, so the result is an empty list.
    if (!content_) return {};
    return content_->findChildren<NotificationListTile*>();
}

QWidget* NotificationsSection::noUnreadBlock(QWidget* parent) const {
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->addStretch(1);
    column->addWidget(iconWithText(PaintedIconShape::markRead, wMax(140), kNoUnread.text(), holder));
    column->addStretch(3);
    return holder;
}

QWidget* NotificationsSection::rowList(const QList<NotificationListTile*>& tiles, QWidget* parent) const {
    // The list starts without a parent. transparentScrollArea receives it, and each tile is moved
    // into it by setParent.
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(wMaxPx(8), 0, wMaxPx(8), 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        // Dividers go only between tiles, so n tiles get n − 1 dividers.
        if (i > 0) {
            auto* divider = new QFrame(list);
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 30);"));
            column->addWidget(divider);
        }
        tiles.at(i)->setParent(list);
        column->addWidget(tiles.at(i));
    }
    // The trailing stretch keeps a short list at the top of the scroll area.
    column->addStretch(1);
    return transparentScrollArea(list, parent);
}
