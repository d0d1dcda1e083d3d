#include "fixed_wall_clock.h"
#include "notification_cache_text.h"
#include "recording_url_launcher.h"
#include "server_test_bench.h"
#include "services/app_config.h"
#include "view/notifications/new_app_update_available_button.h"
#include "view/notifications/notice_banner_button.h"
#include "view/notifications/notifications_badge_icon.h"
#include "view/notifications/priority_push_notify_button.h"
#include "view_model/app_update_available_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/notifications_badge_count_notifier.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

DisplayedNotification urgent(const QString& id, const QString& title, const QString& url = {}) {
    return {
        {"id", id}, {"title", title}, {"message", "about " + title}, {"url", url}, {"priority", "Urgent"}};
}

const QString kPushPath = QStringLiteral("/zeb_push_notify.json");

// A stored notification cache and read marks, with the privacy policy agreed, a recording browser and
// the local server (which has no notification document) for the refreshes.
struct NotificationsBench : ServerTestBench {
    std::shared_ptr<RecordingUrlLauncher> browser = std::make_shared<RecordingUrlLauncher>();

    explicit NotificationsBench(const QList<DisplayedNotification>& cache, const QStringList& seen = {}) {
        context.provide<UrlLauncher>(browser);
        context.provide<WallClock>(
            std::make_shared<FixedWallClock>(QDateTime({2025, 3, 10}, {12, 0}, QTimeZone(0)), QTimeZone(0)));
        settings->setValue("privacyPolicyAgreement", true, {});
        settings->setValue("push_notify_cache", notificationCacheText(cache), {});
        if (!seen.isEmpty()) settings->setValue("seen_push_notify_message_ids", seen, {});
        settings->completeAll();
    }
    [[nodiscard]] QStringList seen() const {
        return settings->getStringList("seen_push_notify_message_ids").value_or(QStringList());
    }
};

}  // namespace

TEST(NotificationsBadgeIcon, ShowsTheCountUpToNinetyNineAndNothingAtZero) {
    struct Case {
        int count;
        const char* badge;
    };
    for (const Case c : {Case{0, ""}, Case{1, "1"}, Case{99, "99"}, Case{100, "99+"}, Case{2500, "99+"}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(NotificationsBadgeIcon::badgeText(c.count), QString::fromUtf8(c.badge));
    }
    // The widget follows the unread count of the cache by itself.
    NotificationsBench bench({urgent("a", "A"), urgent("b", "B")}, {"a"});
    NotificationsBadgeIcon icon(Qt::white, 24, false);
    EXPECT_EQ(icon.shownBadge(), "1");
    EXPECT_FALSE(icon.badgeRect().isEmpty());
    bench.settings->setValue("seen_push_notify_message_ids", QStringList{"a", "b"}, {});
    notificationsBadgeCountProvider().invalidate();
    EXPECT_EQ(icon.shownBadge(), "");
    EXPECT_TRUE(icon.badgeRect().isEmpty());
}

TEST(PriorityPushNotifyButton, ATapMarksTheFirstUrgentNoticeReadRefreshesAndShowsTheNext) {
    NotificationsBench bench({urgent("u1", "First", "https://news.example/1"), urgent("u2", "Second")});
    PriorityPushNotifyButton banner(PriorityLevel::urgent);
    ASSERT_TRUE(banner.isBannerShown());
    EXPECT_EQ(banner.banner()->bannerText(), "First");
    EXPECT_TRUE(banner.banner()->showsLinkMark());

    banner.banner()->click();
    EXPECT_EQ(bench.seen(), QStringList({"u1"}));
    bench.settings->completeAll();
    // The refresh asks the server; its failure keeps the cache, and the banner still moves on.
    ASSERT_TRUE(bench.waitForRequests(1));
    EXPECT_EQ(bench.server.requests().at(0).path, kPushPath);
    ASSERT_TRUE(bench.waitFor([&] { return !bench.browser->opened.isEmpty(); }));
    EXPECT_EQ(bench.browser->opened, QStringList({"https://news.example/1"}));
    EXPECT_EQ(banner.banner()->bannerText(), "Second");
    EXPECT_FALSE(banner.banner()->showsLinkMark());
    EXPECT_TRUE(banner.isBannerShown());
}

TEST(PriorityPushNotifyButton, TheCrossHidesTheLevelForTheRunWithoutMarkingTheNoticeRead) {
    NotificationsBench bench({urgent("u1", "First"), urgent("u2", "Second")});
    PriorityPushNotifyButton banner(PriorityLevel::urgent);
    PriorityPushNotifyButton other(PriorityLevel::urgent);
    banner.banner()->closeButton()->click();
    EXPECT_FALSE(banner.isBannerShown());
    EXPECT_FALSE(other.isBannerShown()) << "every banner of the run shares the closed notices";
    EXPECT_TRUE(bench.seen().isEmpty());
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 2);
}

TEST(PriorityPushNotifyButton, ANoticeWithoutIdCanBeClosedAndItsTapOpensItsLinkOrTheSection) {
    struct Case {
        const char* what;
        QString url;
        QStringList opened;
        NavigationSection section;
    };
    const Case cases[] = {
        {"with a link",
         QStringLiteral("https://news.example/x"),
         {"https://news.example/x"},
         NavigationSection::control},
        {"without one", QString(), {}, NavigationSection::notifications},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotificationsBench bench({urgent("", "Anonymous", c.url)});
        PriorityPushNotifyButton banner(PriorityLevel::urgent);
        banner.banner()->click();
        EXPECT_EQ(bench.browser->opened, c.opened);
        EXPECT_EQ(navigationProvider().state(), c.section);
        EXPECT_TRUE(bench.seen().isEmpty());
        EXPECT_TRUE(banner.isBannerShown()) << "it cannot be marked read, so a tap leaves it";
        banner.banner()->closeButton()->click();
        EXPECT_FALSE(banner.isBannerShown());
    }
}

TEST(PriorityPushNotifyButton, TheTextIsTheTitleAndTheMessageOnlyWithoutAnyTitle) {
    DisplayedNotification emptyTitle{
        {"id", "e"}, {"title", ""}, {"message", "body"}, {"priority", "important"}};
    DisplayedNotification noTitle{{"id", "n"}, {"message", "body"}, {"priority", "IMPORTANT"}};
    EXPECT_EQ(PriorityPushNotifyButton::bannerText(emptyTitle), "");
    EXPECT_EQ(PriorityPushNotifyButton::bannerText(noTitle), "body");
    // A future-dated notice still has its banner, and levels do not mix.
    NotificationsBench bench({DisplayedNotification{
        {"id", "f"}, {"message", "later"}, {"date", "2099-01-01"}, {"priority", "Important"}}});
    PriorityPushNotifyButton important(PriorityLevel::important);
    PriorityPushNotifyButton urgentBanner(PriorityLevel::urgent);
    EXPECT_TRUE(important.isBannerShown());
    EXPECT_EQ(important.banner()->bannerText(), "later");
    EXPECT_FALSE(urgentBanner.isBannerShown());
}

TEST(NewAppUpdateAvailableButton, GoesAwayForTheRunAfterACloseOrATap) {
    NotificationsBench bench({});
    NewAppUpdateAvailableButton banner;
    EXPECT_FALSE(banner.isBannerShown());
    appUpdateAvailableProvider().setState(true);
    ASSERT_TRUE(banner.isBannerShown());
    banner.banner()->closeButton()->click();
    EXPECT_FALSE(banner.isBannerShown());
    EXPECT_FALSE(appUpdateAvailableProvider().state());
    EXPECT_TRUE(bench.browser->opened.isEmpty());

    appUpdateAvailableProvider().setState(true);
    banner.banner()->click();
    EXPECT_FALSE(banner.isBannerShown());
    EXPECT_EQ(bench.browser->opened, QStringList({AppConfig::appDownloadPageUrl(false)}));
}
