/*
 * Tests the notification views: the bell's unread badge, the urgent and important banners, the
 * app-update banner, and how marking notices read moves the banners and badge on.
 * NotificationsBench writes a notice cache and read marks into settings before any widget is
 * built, so banners and icons made afterwards read that state through the shared providers. Its
 * local server has no notice document, so refreshes keep the cache. ServedNoticesBench instead
 * starts the whole application in the desktop layout against a local server that serves a signed
 * four-notice document, refreshes the cache from it, and reads the banners off the home page's
 * section page. Each table case builds a fresh bench.
 */
#include "fixed_wall_clock.h"
#include "host/qt_http_client.h"
#include "local_http_server.h"
#include "notification_cache_text.h"
#include "recording_url_launcher.h"
#include "repositories/app_settings_repository.h"
#include "server_test_bench.h"
#include "services/app_config.h"
#include "spin_until.h"
#include "view/common/text/auto_size_label.h"
#include "view/home/home_tablet.h"
#include "view/notifications/mark_all_as_read_button.h"
#include "view/notifications/new_app_update_available_button.h"
#include "view/notifications/notice_banner_button.h"
#include "view/notifications/notification_list_tile.h"
#include "view/notifications/notifications_badge_icon.h"
#include "view/notifications/notifications_screen.h"
#include "view/notifications/priority_push_notify_button.h"
#include "view/setup/setup_app_bench.h"
#include "view_model/app_update_available_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/notifications/dismissed_push_notify_ids_notifier.h"
#include "view_model/notifications/notification_lists.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Builds an urgent notice as key/value pairs whose message is "about " plus the title. An empty
// url leaves the notice without a link, and an empty id leaves it unable to be marked read or
// closed.
DisplayedNotification urgent(const QString& id, const QString& title, const QString& url = {}) {
    return {
        {"id", id}, {"title", title}, {"message", "about " + title}, {"url", url}, {"priority", "Urgent"}};
}

// The path at which the refresh asks the server for the notice document; ServedNoticesBench serves
// it, and the tap test checks that the request went there.
const QString kPushPath = QStringLiteral("/zeb_push_notify.json");

// A stored notification cache and read marks, with the privacy policy agreed, a recording browser and
// the local server (which has no notification document) for the refreshes.
struct NotificationsBench : ServerTestBench {
    // Records each URL the code asks to open, so tests compare that list instead of launching a
    // browser.
    std::shared_ptr<RecordingUrlLauncher> browser = std::make_shared<RecordingUrlLauncher>();

    explicit NotificationsBench(const QList<DisplayedNotification>& cache, const QStringList& seen = {}) {
        context.provide<UrlLauncher>(browser);
        // A fixed wall clock and time zone keep date checks on notices the same from run to run.
        context.provide<WallClock>(
            std::make_shared<FixedWallClock>(QDateTime({2025, 3, 10}, {12, 0}, QTimeZone(0)), QTimeZone(0)));
        settings->setValue("privacyPolicyAgreement", true, {});
        settings->setValue("push_notify_cache", notificationCacheText(cache), {});
        // Written only when given, so without read marks the key stays absent and seen() reads an
        // empty list.
        if (!seen.isEmpty()) settings->setValue("seen_push_notify_message_ids", seen, {});
        // Completes the queued writes, so widgets built after the constructor read the stored
        // cache and marks.
        settings->completeAll();
    }
    [[nodiscard]] QStringList seen() const {
        return settings->getStringList("seen_push_notify_message_ids").value_or(QStringList());
    }
};

// The notice server's document with two urgent and two important notices, in the order U1, I1, U2, I2.
QByteArray servedNotices() {
    // ordered_json keeps insertion order, so the items stay in the order U1, I1, U2, I2, and the
    // list rows that openRow clicks follow that order.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& [id, priority, title] :
         {std::tuple{"U1", "Urgent", "First urgent"}, std::tuple{"I1", "Important", "First important"},
          std::tuple{"U2", "Urgent", "Second urgent"}, std::tuple{"I2", "Important", "Second important"}}) {
        items.push_back({{"message_id", id},
                         {"platforms", {"windows"}},
                         {"priority", priority},
                         {"title_en", title},
                         {"message_en", std::string("About the ") + title}});
    }
    // The checksum is then taken over this document before its own checksum key is added.
    nlohmann::ordered_json document{{"items", items}};
    // Signed as the server signs; what is under test here is what the banners make of the notices.
    document["checksum"] = PushNotifyService::expectedChecksum(document).toStdString();
    return QByteArray::fromStdString(document.dump());
}

// The application on home with a set, in the desktop layout, whose notice server is a local one: the
// cache holds the four notices it served, none of them read.
struct ServedNoticesBench : SetupAppBench {
    LocalHttpServer server;

    ServedNoticesBench()
        : SetupAppBench(Model::xvq50, {},
                        Options{.view = AppBench::desktop, .language = QStringLiteral("en")}) {
        if (!server.listen()) ADD_FAILURE() << "the local HTTP server cannot listen";
        context.provide<HttpClient>(
            std::make_shared<QtHttpClient>(std::shared_ptr<Scheduler>(std::shared_ptr<void>(), &clock)));
        // Points the app's notice requests at the local server; the port is known only once listen
        // has succeeded.
        AppConfig::setTestServerPort(server.port());
        AppSettingsRepository::instance().setTestServerMode(true);
        server.serveJson(kPushPath, servedNotices());
        bool ended = false;
        // The refresh ends asynchronously, so the flag set in its callback is awaited for up to
        // ten seconds; all four served notices must then be in the cache.
        pushNotifyCacheProvider().refresh([&ended] { ended = true; });
        if (!spinUntil([&ended] { return ended; }, std::chrono::seconds(10))) ADD_FAILURE() << "no refresh";
        if (pushNotifyCacheProvider().state().size() != 4)
            ADD_FAILURE() << "the served notices were not taken";
        advance(std::chrono::milliseconds(600));
    }

    void showSection(NavigationSection section) {
        // Switches the home page's section, then moves the bench clock on 600 ms before anything
        // is read.
        click(page<HomeTablet>()->navigationButton(section));
        advance(std::chrono::milliseconds(600));
    }
    // The title on the banner of `level` that the sound page shows; empty while it shows none.
    [[nodiscard]] QString bannerOnSoundPage(PriorityLevel level) const {
        // Lays out pending widgets first, so visibility and heights are current.
        settleWidgets();
        QWidget* sound = page<HomeTablet>()->sectionPage();
        for (auto* banner : sound->findChildren<PriorityPushNotifyButton*>()) {
            if (banner->level() != level) continue;
            // A banner counts as shown only if it reports a notice, is visible within the section
            // page and has a nonzero height, so a banner collapsed to zero height reads as empty.
            const bool seen =
                banner->isBannerShown() && banner->banner()->isVisibleTo(sound) && banner->height() > 0;
            return seen ? banner->banner()->bannerText() : QString();
        }
        // Lacking a banner of the level at all is a failure, distinct from a banner that shows
        // nothing.
        ADD_FAILURE() << "the sound page has no banner of that level";
        return {};
    }
};

}  // namespace

TEST(NotificationsBadgeIcon, ShowsTheCountUpToNinetyNineAndNothingAtZero) {
    struct Case {
        int count;
        const char* badge;
    };
    // Zero shows no badge, 1 to 99 show the number, and any count from 100 on shows 99+.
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
    // The count provider is invalidated after the write so it takes the count again from the new
    // marks; then no badge shows and the badge rect is empty.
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
    // The notice is marked read as soon as the tap lands, before any refresh.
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
    // The cross closes the level in a store shared by every banner, so the second banner is closed
    // too. No read mark is written, so the badge still counts both notices.
    banner.banner()->closeButton()->click();
    EXPECT_FALSE(banner.isBannerShown());
    EXPECT_FALSE(other.isBannerShown()) << "every banner of the run shares the closed notices";
    EXPECT_TRUE(bench.seen().isEmpty());
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 2);
}

TEST(PriorityPushNotifyButton, ANoticeWithoutIdCannotBeClosedAndItsTapOpensItsLinkOrTheSection) {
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
        // A notice with an empty id, first with a link and then without one.
        NotificationsBench bench({urgent("", "Anonymous", c.url)});
        PriorityPushNotifyButton banner(PriorityLevel::urgent);
        // With a link the browser opens it and the section is control; without a link the
        // notifications section opens.
        banner.banner()->click();
        EXPECT_EQ(bench.browser->opened, c.opened);
        EXPECT_EQ(navigationProvider().state(), c.section);
        EXPECT_TRUE(bench.seen().isEmpty());
        EXPECT_TRUE(banner.isBannerShown()) << "it cannot be marked read, so a tap leaves it";
        banner.banner()->closeButton()->click();
        EXPECT_TRUE(banner.isBannerShown()) << "without an id its cross does nothing";
        // The empty id is not added to the dismissed ids either.
        EXPECT_TRUE(localDismissedPushNotifyIdsProvider().state().isEmpty());
    }
}

// However wide the banner, with or without its link mark, its label's box holds every line the title
// takes in the size fitted to the label's own width: no line is cut at the bottom.
TEST(PriorityPushNotifyButton, TheTextIsWholeAtEveryWidth) {
    // One long title with spaces between words and one long Japanese title, each long enough to
    // take several lines.
    const QString titles[] = {
        QStringLiteral("Important: the service for your region will pause for maintenance this Sunday, "
                       "so playing, recording and syncing are unavailable for the morning; thank you"),
        QStringLiteral(u"重要なお知らせ：今週の日曜日の午前中はメンテナンスのため、お住まいの地域のサービスを"
                       u"一時停止いたします。ご不便をおかけしますが、ご理解とご協力をお願いいたします。")};
    for (const QString& title : titles) {
        // Each title is tried both without a link and with one, which adds the link mark.
        for (const QString& url : {QString(), QStringLiteral("https://news.example/x")}) {
            NotificationsBench bench({DisplayedNotification{
                {"id", "i1"}, {"title", title}, {"message", "m"}, {"url", url}, {"priority", "Important"}}});
            // In a column, as the pages hold it.
            QWidget page;
            auto* column = new QVBoxLayout(&page);
            auto* banner = new PriorityPushNotifyButton(PriorityLevel::important);
            column->addWidget(banner);
            column->addStretch(1);
            page.show();
            // Moves the bench clock on 600 ms after showing, before the label is looked up and
            // sized.
            bench.clock->advance(std::chrono::milliseconds(600));
            auto* label = banner->banner()->findChild<AutoSizeLabel*>();
            ASSERT_NE(label, nullptr);
            // Widths run from 300 to 1196 in steps of 7, which makes 129 widths in all.
            for (int width = 300; width <= 1200; width += 7) {
                page.resize(width, 600);
                settleWidgets();
                SCOPED_TRACE(QStringLiteral("%1 wide, %2")
                                 .arg(width)
                                 .arg(url.isEmpty() ? "no link" : "a link")
                                 .toStdString());
                // The label's height must reach the height its text needs at its own width and
                // fitted font size; a shorter box would cut off the last line.
                ASSERT_GE(label->height(), label->heightForWidth(label->width()))
                    << "drawn at " << label->fittedFontSize() << " px";
            }
        }
    }
}

TEST(PriorityPushNotifyButton, TheTextIsTheTitleAndTheMessageOnlyWithoutAnyTitle) {
    DisplayedNotification emptyTitle{
        {"id", "e"}, {"title", ""}, {"message", "body"}, {"priority", "important"}};
    DisplayedNotification noTitle{{"id", "n"}, {"message", "body"}, {"priority", "IMPORTANT"}};
    // A title that is present but empty gives empty text; only a missing title falls back to the
    // message.
    EXPECT_EQ(PriorityPushNotifyButton::bannerText(emptyTitle), "");
    EXPECT_EQ(PriorityPushNotifyButton::bannerText(noTitle), "body");
    // A future-dated notice still has its banner, and levels do not mix.
    NotificationsBench bench({DisplayedNotification{
        {"id", "f"}, {"message", "later"}, {"date", "2099-01-01"}, {"priority", "Important"}}});
    // The only cached notice is important and dated far ahead of the fixed clock. It still gets a
    // banner, and the urgent banner shows nothing.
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
    // The banner follows the provider and appears once an update is flagged.
    appUpdateAvailableProvider().setState(true);
    ASSERT_TRUE(banner.isBannerShown());
    banner.banner()->closeButton()->click();
    EXPECT_FALSE(banner.isBannerShown());
    // Closing clears the flag and opens nothing.
    EXPECT_FALSE(appUpdateAvailableProvider().state());
    EXPECT_TRUE(bench.browser->opened.isEmpty());

    appUpdateAvailableProvider().setState(true);
    banner.banner()->click();
    EXPECT_FALSE(banner.isBannerShown());
    // A tap also clears the flag and opens the download page URL that AppConfig gives.
    EXPECT_EQ(bench.browser->opened, QStringList({AppConfig::appDownloadPageUrl(false)}));
}

TEST(PriorityPushNotifyButton, MarkingANoticeReadMovesItsBannerOnAtOnce) {
    struct Case {
        const char* what;
        std::function<void(ServedNoticesBench&)> markRead;
        const char* urgent;
        const char* important;
        // The bell's count afterwards; after every refresh the server answered, the list's.
        int badge;
        bool serverAnswered = true;
    };
    // A tap on a banner of the sound page: its notice has no link, so the notification section opens
    // once the refresh has ended.
    const auto tapBanner = [](PriorityLevel level) {
        // Each tap waits up to ten seconds for the notifications section, then returns to control,
        // where bannerOnSoundPage reads the banners.
        return [level](ServedNoticesBench& app) {
            for (auto* banner :
                 app.page<HomeTablet>()->sectionPage()->findChildren<PriorityPushNotifyButton*>())
                if (banner->level() == level) app.click(banner->banner());
            ASSERT_TRUE(
                spinUntil([] { return navigationProvider().state() == NavigationSection::notifications; },
                          std::chrono::seconds(10)));
            app.advance(std::chrono::milliseconds(600));
            app.showSection(NavigationSection::control);
        };
    };
    // Rows follow the served order, so row 0 is U1 and row 1 is I1; the click lands 5 pixels into
    // the row.
    const auto openRow = [](int row) {
        return [row](ServedNoticesBench& app) {
            app.showSection(NavigationSection::notifications);
            auto* screen = qobject_cast<NotificationsScreen*>(app.page<HomeTablet>()->sectionPage());
            ASSERT_NE(screen, nullptr);
            ASSERT_GT(screen->rows().size(), row);
            QTest::mouseClick(screen->rows().at(row), Qt::LeftButton, {}, QPoint(5, 5));
            app.advance(std::chrono::milliseconds(100));
            app.showSection(NavigationSection::control);
        };
    };
    // The badge starts at 4. One notice read gives 3, two give 2, and marking all gives 0, with
    // both banners then empty.
    const Case cases[] = {
        {"opening the first urgent notice", openRow(0), "Second urgent", "First important", 3},
        {"opening the first important notice", openRow(1), "First urgent", "Second important", 3},
        {"tapping the important banner", tapBanner(PriorityLevel::important), "First urgent",
         "Second important", 3},
        {"tapping the important banner, then the urgent one",
         [&tapBanner](ServedNoticesBench& app) {
             tapBanner(PriorityLevel::important)(app);
             EXPECT_EQ(notificationsBadgeCountProvider().state(), 3);
             tapBanner(PriorityLevel::urgent)(app);
         },
         "Second urgent", "Second important", 2},
        {"marking all as read",
         [](ServedNoticesBench& app) {
             app.showSection(NavigationSection::notifications);
             auto* markAll = app.page<HomeTablet>()->sectionPage()->findChild<MarkAllAsReadButton*>();
             ASSERT_NE(markAll, nullptr);
             app.click(markAll->button());
             // Marking all asks first in a dialog; exactly one dialog must be open before its mark
             // button is clicked.
             auto dialogs = app.dialogs<MarkAllAsReadDialog>();
             ASSERT_EQ(dialogs.size(), 1u);
             app.click(dialogs.front()->markButton());
             app.advance(std::chrono::milliseconds(100));
             app.showSection(NavigationSection::control);
         },
         "", "", 0},
        {"tapping the urgent banner while the server is slow to answer",
         [](ServedNoticesBench& app) {
             // The reply stalls, so the refresh never answers while the case runs.
             LocalHttpServer::Reply silent;
             silent.stall = true;
             app.server.serve(kPushPath, silent);
             for (auto* banner :
                  app.page<HomeTablet>()->sectionPage()->findChildren<PriorityPushNotifyButton*>())
                 if (banner->level() == PriorityLevel::urgent) app.click(banner->banner());
             app.advance(std::chrono::milliseconds(600));
         },
         // Without an answer the count is not taken again: it still counts the tapped notice.
         "Second urgent", "First important", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts a fresh application with all four notices unread and the first notice
        // of each level on its banner.
        ServedNoticesBench app;
        ASSERT_EQ(app.bannerOnSoundPage(PriorityLevel::urgent), "First urgent");
        ASSERT_EQ(app.bannerOnSoundPage(PriorityLevel::important), "First important");
        c.markRead(app);
        EXPECT_EQ(app.bannerOnSoundPage(PriorityLevel::urgent), QString::fromUtf8(c.urgent));
        EXPECT_EQ(app.bannerOnSoundPage(PriorityLevel::important), QString::fromUtf8(c.important));
        EXPECT_EQ(notificationsBadgeCountProvider().state(), c.badge);
        const QStringList seen = AppSettingsRepository::instance().getSeenPushNotifyMessageIds();
        const auto& cache = pushNotifyCacheProvider().state();
        // Counts the cache's unread notices against the stored read marks.
        const auto unread = std::count_if(cache.begin(), cache.end(), [&seen](const auto& notice) {
            return !isNotificationRead(notice, seen);
        });
        // The comparison is skipped for the stalled server, where the badge lags behind the read
        // marks.
        if (c.serverAnswered) {
            EXPECT_EQ(unread, c.badge) << "the badge and the list disagree";
        }
    }
}
