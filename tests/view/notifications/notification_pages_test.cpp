#include "notifications_bench.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/notifications/mark_all_as_read_button.h"
#include "view/notifications/notification_list_tile.h"
#include "view/notifications/notifications_detail_page.h"
#include "view/notifications/notifications_filter_toggle.h"
#include "view/notifications/notifications_list_page.h"
#include "view/notifications/notifications_screen.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/notifications_selected_index_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

DisplayedNotification info(const QString& id, const QString& date = {}) {
    return {{"id", id},     {"title", "T" + id}, {"message", "M" + id + "\nmore"},
            {"date", date}, {"url", ""},         {"priority", "Info"}};
}

void tap(QWidget* row) {
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList titles(const NotificationsSection& section) {
    QStringList shown;
    for (auto* row : section.rows()) shown << row->title();
    return shown;
}

}  // namespace

TEST(NotificationsListPage, ARowTapMarksItReadAndOpensItsDetailWithThePositions) {
    NotificationsBench bench({info("a"), info("b", "2099-01-01"), info("c"), info("d")});
    auto* page = bench.place(new NotificationsListPage);
    EXPECT_EQ(titles(*page), QStringList({"Ta", "Tc", "Td"})) << "a notice whose day has not come waits";
    EXPECT_EQ(page->countText(), "3 items");
    EXPECT_EQ(page->rows().at(1)->firstLine(), "Mc");

    tap(page->rows().at(1));
    bench.settings->completeAll();
    EXPECT_EQ(bench.seen(), QStringList({"c"}));
    auto* detail = qobject_cast<NotificationsDetailPage*>(bench.navigator->currentPage());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title(), "Notifications(2/3)");
    EXPECT_EQ(detail->noticeTitle(), "Tc");
    EXPECT_EQ(notificationsSelectedIndexProvider().state(), 1);
    EXPECT_TRUE(detail->previousButton()->isEnabled());
    EXPECT_TRUE(detail->nextButton()->isEnabled());
    EXPECT_EQ(detail->detailsButton(), nullptr);

    detail->nextButton()->click();
    bench.settings->completeAll();
    EXPECT_EQ(detail->title(), "Notifications(3/3)");
    EXPECT_FALSE(detail->nextButton()->isEnabled());
    EXPECT_EQ(bench.seen(), QStringList({"c", "d"}));
    EXPECT_EQ(notificationsSelectedIndexProvider().state(), 2);
}

TEST(NotificationsListPage, ARowNoLongerActiveIsMarkedReadAndOpensNothing) {
    NotificationsBench bench({info("a"), info("b")});
    auto* page = bench.place(new NotificationsListPage);
    // The cache loses "b" while the page keeps its rows.
    pushNotifyCacheProvider().setState({info("a")});
    settle();
    ASSERT_EQ(titles(*page), QStringList({"Ta", "Tb"}));
    tap(page->rows().at(1));
    bench.settings->completeAll();
    EXPECT_EQ(bench.seen(), QStringList({"b"}));
    EXPECT_EQ(bench.navigator->currentPage(), page);
}

TEST(NotificationsDetailPage, TitlesItsPlaceAndStepsOnlyThroughTheUnreadRows) {
    NotificationsBench bench({info("a"), info("b"), info("c"), info("d")}, {"b"});
    {
        NotificationsDetailPage single(0, {2});
        EXPECT_EQ(single.title(), "Notifications(1/1)");
        EXPECT_FALSE(single.previousButton()->isEnabled());
        EXPECT_FALSE(single.nextButton()->isEnabled());
        EXPECT_EQ(single.noticeTitle(), "Tc");
    }
    auto* page = bench.place(new NotificationsListPage);
    page->pressToggle(true);
    settle();
    ASSERT_EQ(titles(*page), QStringList({"Ta", "Tc", "Td"}));
    tap(page->rows().at(0));
    bench.settings->completeAll();
    auto* detail = qobject_cast<NotificationsDetailPage*>(bench.navigator->currentPage());
    ASSERT_NE(detail, nullptr);
    QStringList seenTitles{detail->noticeTitle()};
    while (detail->nextButton()->isEnabled()) {
        detail->nextButton()->click();
        seenTitles << detail->noticeTitle();
    }
    EXPECT_EQ(seenTitles, QStringList({"Ta", "Tc", "Td"}));
    EXPECT_EQ(detail->title(), "Notifications(3/3)");
}

TEST(NotificationsListPage, AfterMarkAllUnderUnreadTheRowsStayUntilTheToggleIsPressed) {
    NotificationsBench bench({info("a"), info("b"), info("c")}, {"a"});
    auto* page = bench.place(new NotificationsListPage);
    page->pressToggle(true);
    settle();
    ASSERT_EQ(titles(*page), QStringList({"Tb", "Tc"}));

    auto* markAll = page->findChild<MarkAllAsReadButton*>();
    ASSERT_NE(markAll, nullptr);
    ASSERT_TRUE(markAll->button()->isEnabled());
    markAll->button()->click();
    auto* dialog = bench.window.findChild<MarkAllAsReadDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->markButton()->click();
    bench.settings->completeAll();
    settle();
    EXPECT_TRUE(dialog->isFinished());
    EXPECT_EQ(titles(*page), QStringList({"Tb", "Tc"}));
    for (auto* row : page->rows()) EXPECT_TRUE(row->isRead());
    markAll = page->findChild<MarkAllAsReadButton*>();
    EXPECT_FALSE(markAll->button()->isEnabled());

    page->pressToggle(true);
    settle();
    EXPECT_TRUE(page->rows().isEmpty());
    EXPECT_EQ(page->countText(), "");
}

TEST(NotificationsListPage, AFailedMarkAllWriteStillClosesTheDialog) {
    NotificationsBench bench({info("a"), info("b")});
    auto* page = bench.place(new NotificationsListPage);
    page->findChild<MarkAllAsReadButton*>()->button()->click();
    auto* dialog = bench.window.findChild<MarkAllAsReadDialog*>();
    ASSERT_NE(dialog, nullptr);
    bench.settings->completions().failWritesWith(QStringLiteral("disk full"));
    dialog->markButton()->click();
    bench.settings->completeAll();
    EXPECT_TRUE(dialog->isFinished());
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 2);
}

TEST(NotificationsListPage, APageFirstBuiltWithoutNoticesKeepsItsEmptyList) {
    NotificationsBench bench({});
    auto* page = bench.place(new NotificationsListPage);
    EXPECT_EQ(page->view(), NotificationsSection::View::empty);
    pushNotifyCacheProvider().setState({info("a")});
    settle();
    EXPECT_EQ(page->view(), NotificationsSection::View::list);
    EXPECT_TRUE(page->rows().isEmpty());
    EXPECT_EQ(page->countText(), "");
    page->pressToggle(false);
    settle();
    EXPECT_EQ(titles(*page), QStringList({"Ta"}));
}

TEST(NotificationsListPage, TheConsentGatePushesThePrivacyPolicy) {
    NotificationsBench bench({info("a")}, {}, false);
    auto* page = bench.place(new NotificationsListPage);
    EXPECT_EQ(page->view(), NotificationsSection::View::consentGate);
    auto* button = page->findChild<QPushButton*>(QStringLiteral("viewPrivacyPolicy"));
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_NE(bench.navigator->top(), nullptr);
    EXPECT_EQ(bench.navigator->top()->settings.name, QStringLiteral("/home/privacy_policy"));
}

TEST(NotificationsScreen, ThePaneFollowsTheSelectionAndTheToggleClearsIt) {
    NotificationsBench bench({info("a"), info("b"), info("c")}, {"a"}, true, {1280, 800});
    auto* screen = bench.place(new NotificationsScreen);
    EXPECT_EQ(screen->pane(), NotificationsScreen::Pane::placeholder);

    screen->pressToggle(true);
    settle();
    ASSERT_EQ(titles(*screen), QStringList({"Tb", "Tc"}));
    tap(screen->rows().at(1));
    bench.settings->completeAll();
    settle();
    EXPECT_EQ(screen->pane(), NotificationsScreen::Pane::notice);
    EXPECT_EQ(screen->paneTitle(), "Tc");
    EXPECT_EQ(screen->paneMessage(), "Mc\nmore");
    EXPECT_TRUE(screen->rows().at(1)->isSelected());

    screen->pressToggle(true);
    settle();
    EXPECT_EQ(notificationsSelectedIndexProvider().state(), std::nullopt);
    EXPECT_EQ(screen->pane(), NotificationsScreen::Pane::placeholder) << "b is still unread";

    bench.settings->setValue("seen_push_notify_message_ids", QStringList{"a", "b", "c"}, {});
    notificationsBadgeCountProvider().invalidate();
    settle();
    EXPECT_EQ(screen->pane(), NotificationsScreen::Pane::empty) << "unread only, and nothing is unread";
}

TEST(NotificationsScreen, DetailsHereOpensTheLinkAsStored) {
    DisplayedNotification linked = info("a");
    linked["url"] = QStringLiteral("https://news.example/a");
    NotificationsBench bench({linked}, {}, true, {1280, 800});
    auto* screen = bench.place(new NotificationsScreen);
    tap(screen->rows().at(0));
    bench.settings->completeAll();
    settle();
    ASSERT_NE(screen->detailsButton(), nullptr);
    screen->detailsButton()->click();
    EXPECT_EQ(bench.browser->opened, QStringList({"https://news.example/a"}));
}
