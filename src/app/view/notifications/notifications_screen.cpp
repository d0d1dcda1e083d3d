/*
 * Lays out the wide notification section: the list, a thin line and a detail pane side by side,
 * centred by stretches at both ends. Here the selected index is a row of the shown list, and
 * selecting a row sets it only after the notice is written as read. detailPane() picks one of
 * three panes from that index and records which one it built in pane_. It also keeps the shown
 * title and message in paneTitle_ and paneMessage_, and the details key in details_.
 */
#include "view/notifications/notifications_screen.h"

#include "core/bilingual_text.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/text/selectable_breaking_text.h"
#include "view/notifications/notification_list_tile.h"
#include "view/notifications/notification_parts.h"
#include "view/notifications/notification_placeholders.h"
#include "view_model/color_roles.h"
#include "view_model/notifications/notification_actions.h"
#include "view_model/notifications/notification_dates.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/notifications_selected_index_notifier.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr BilingualText kSelectHint{"Select a notification on the left to see details.",
                                    "選択されたお知らせの詳細を表示します。"};

}  // namespace

NotificationsScreen::NotificationsScreen(QWidget* parent)
    : NotificationsSection(NotificationsLayout::wide, parent) {
    setObjectName(QStringLiteral("NotificationsScreen"));
    rebuild();
}

int NotificationsScreen::headerMaxWidth() const {
    return wMaxPx(460);
}

// The active list goes unused, because rows are selected by their index in the shown list.
void NotificationsScreen::buildList(QVBoxLayout& column, const QList<DisplayedNotification>&,
                                    const QStringList& seenIds) {
    QWidget* parent = column.parentWidget();
    auto* columns = new QHBoxLayout;
    columns->setSpacing(wMaxPx(12));
    // This stretch and the last one are equal, so the list 450 wide and the pane of 300 to 450 sit
    // centred.
    columns->addStretch(1);

    QWidget* list = nullptr;
    if (state_.unreadOnly() && state_.shown().isEmpty()) {
        list = noUnreadBlock(parent);
    } else {
        const std::optional<int> selected = notificationsSelectedIndexProvider().state();
        QList<NotificationListTile*> tiles;
        for (qsizetype i = 0; i < state_.shown().size(); ++i) {
            const auto& notice = state_.shown().at(i);
            const int row = static_cast<int>(i);
            tiles.append(notificationListTile(
                formatDateShort(notice.value(QStringLiteral("date"))), isNotificationRead(notice, seenIds),
                notice, [this, row] { select(row); }, selected && *selected == row));
        }
        list = rowList(tiles, parent);
    }
    // Fixed, so the list keeps its width whichever pane stands beside it.
    list->setFixedWidth(wMaxPx(450));
    columns->addWidget(list);

    auto* line = new QFrame(parent);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 77);"));
    columns->addWidget(line);

    QWidget* pane = detailPane(parent);
    pane->setMaximumWidth(wMaxPx(450));
    pane->setMinimumWidth(wMaxPx(300));
    columns->addWidget(pane, 1);
    columns->addStretch(1);
    column.addLayout(columns, 1);
}

QWidget* NotificationsScreen::detailPane(QWidget* parent) {
    // Reset first, so a pane without a notice leaves no old title, message or key behind.
    details_ = nullptr;
    paneTitle_.clear();
    paneMessage_.clear();
    const std::optional<int> selected = notificationsSelectedIndexProvider().state();
    // No selection, a negative one, or one past the shown rows all lead to a pane without a
    // notice.
    if (!selected || *selected < 0 || *selected >= state_.shown().size()) {
        paneMessage_.clear();
        // With the unread filter on and a badge count of 0, the pane is left blank instead of
        // asking for a selection.
        if (state_.unreadOnly() && notificationsBadgeCountProvider().state() == 0) {
            pane_ = Pane::empty;
            return new QWidget(parent);
        }
        pane_ = Pane::placeholder;
        auto* holder = new QWidget(parent);
        auto* column = new QVBoxLayout(holder);
        column->addStretch(1);
        column->addWidget(iconWithText(PaintedIconShape::message, wMax(140), kSelectHint.text(), holder));
        column->addStretch(4);
        return holder;
    }

    pane_ = Pane::notice;
    const DisplayedNotification& notice = state_.shown().at(*selected);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setSpacing(wMaxPx(12));
    // A notice without a title shows "-".
    paneTitle_ = notice.contains(QStringLiteral("title")) ? notice.value(QStringLiteral("title"))
                                                          : QStringLiteral("-");
    column->addLayout(
        noticeTitleRow(paneTitle_, formatDateShort(notice.value(QStringLiteral("date"))), inner));
    paneMessage_ = notice.value(QStringLiteral("message"));
    column->addWidget(noticeMessageLabel(paneMessage_, inner));
    if (const QString url = notice.value(QStringLiteral("url")); !url.trimmed().isEmpty()) {
        details_ = detailsHereButton(url, true, inner);
        // The key lays itself out right to left to put its mark after the text, and a layout reads a
        // widget's own direction for its alignment: "right" is meant as it stands.
        column->addWidget(details_, 0, Qt::AlignRight | Qt::AlignAbsolute);
    }
    column->addStretch(1);
    return transparentScrollArea(inner, parent);
}

void NotificationsScreen::select(int row) {
    // Rows outside the shown list are ignored.
    if (row < 0 || row >= state_.shown().size()) return;
    // The selection is set only after a successful write, and only while the screen still exists.
    markNotificationAsRead(state_.shown().at(row), [self = QPointer(this), row](bool written) {
        if (self && written) notificationsSelectedIndexProvider().setState(row);
    });
}
