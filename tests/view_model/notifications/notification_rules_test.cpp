/*
 * Checks the notification rules that depend on time and read marks. These decide which cached
 * notices are active at a moment, how their dates are shortened for display, and which notices the
 * lists show and how they are counted. They also cover how marking all as read writes the marks.
 * Time comes from a fixed wall clock holding an instant and a zone with a fixed offset, so each
 * date case can be traced against a known local time. The mark-all tests let settings writes
 * complete only on request, which shows each write starting after the previous one has finished.
 */
#include "fixed_wall_clock.h"
#include "notification_cache_text.h"
#include "repositories/app_settings_repository.h"
#include "server_test_bench.h"
#include "view_model/notifications/notification_actions.h"
#include "view_model/notifications/notification_dates.h"
#include "view_model/notifications/notification_lists.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/push_notify_cache_notifier.h"

#include <gtest/gtest.h>

namespace {

// Fixed offsets for UTC, ten hours behind and fourteen hours ahead, so one UTC instant falls on
// different local days.
const QTimeZone kUtc(0);
const QTimeZone kHonolulu(-10 * 3600);
const QTimeZone kKiritimati(14 * 3600);

// The id repeats the date, so the surviving ids show which dates were kept.
DisplayedNotification dated(const QString& date) {
    return {{"id", date}, {"message", "m"}, {"date", date}};
}

DisplayedNotification notice(const QString& id) {
    return {{"id", id}, {"title", "T" + id}, {"message", "m"}};
}

}  // namespace

TEST(NotificationDates, ANoticeIsActiveFromTheMomentItsDateStandsFor) {
    struct Case {
        const char* date;
        QDateTime now;
        QTimeZone zone;
        bool active;
    };
    // A plain date starts at 10:00 UTC that day in a zone ten hours behind, and at 14:00 UTC the
    // day before in one ten hours ahead. A time with an offset converts exactly, so 09:00+09:00 is
    // 00:00 UTC, and its half-second variant is still ahead at 00:00:00. A zone-less 12:00 in
    // Honolulu is 22:00 UTC.
    const Case cases[] = {
        // A plain date counts from the local midnight of its day.
        {"2025-03-01", QDateTime({2025, 3, 1}, {9, 59, 59}, kUtc), kHonolulu, false},
        {"2025-03-01", QDateTime({2025, 3, 1}, {10, 0}, kUtc), kHonolulu, true},
        {"2025-03-01", QDateTime({2025, 2, 28}, {13, 59, 59}, kUtc), QTimeZone(10 * 3600), false},
        {"2025-03-01", QDateTime({2025, 2, 28}, {14, 0}, kUtc), QTimeZone(10 * 3600), true},
        {"2025-03-01", QDateTime({2025, 3, 1}, {0, 0}, kUtc), kUtc, true},
        {"20250301", QDateTime({2025, 3, 1}, {0, 0}, kUtc), kUtc, true},
        // A zone makes it that instant, wherever the user is.
        {"2025-03-01T00:00:00Z", QDateTime({2025, 2, 28}, {23, 59, 59}, kUtc), kKiritimati, false},
        {"2025-03-01T00:00:00Z", QDateTime({2025, 3, 1}, {0, 0}, kUtc), kHonolulu, true},
        {"2025-03-01 09:00+09:00", QDateTime({2025, 3, 1}, {0, 0}, kUtc), kHonolulu, true},
        {"2025-03-01T09:00:00.5+09:00", QDateTime({2025, 3, 1}, {0, 0}, kUtc), kUtc, false},
        // Without a zone the time is a local one.
        {"2025-03-01T12:00", QDateTime({2025, 3, 1}, {21, 59}, kUtc), kHonolulu, false},
        {"2025-03-01T12:00", QDateTime({2025, 3, 1}, {22, 0}, kUtc), kHonolulu, true},
        // No date at all is active; a date that does not parse never becomes so.
        {"", QDateTime({2000, 1, 1}, {0, 0}, kUtc), kUtc, true},
        {"  ", QDateTime({2000, 1, 1}, {0, 0}, kUtc), kUtc, true},
        {"March 1st", QDateTime({2099, 1, 1}, {0, 0}, kUtc), kUtc, false},
        {"2025-02-30", QDateTime({2099, 1, 1}, {0, 0}, kUtc), kUtc, false},
        {"2025-03-01T25:00Z", QDateTime({2099, 1, 1}, {0, 0}, kUtc), kUtc, false},
        {"2025-03-01x", QDateTime({2099, 1, 1}, {0, 0}, kUtc), kUtc, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " at " + c.now.toString(Qt::ISODate).toStdString() + " in " +
                     std::to_string(c.zone.offsetFromUtc(c.now)));
        const FixedWallClock clock(c.now, c.zone);
        // Each notice is filtered alone, so "active" means the one item survives.
        EXPECT_EQ(filterActiveItems({dated(QString::fromUtf8(c.date))}, clock).size(), c.active ? 1 : 0);
    }
}

TEST(NotificationDates, TheActiveListKeepsTheCacheOrder) {
    const FixedWallClock clock(QDateTime({2025, 3, 2}, {0, 0}, kUtc), kUtc);
    // At 2025-03-02 UTC, the 2026 date and the unparseable "bad" drop out. The rest keep their
    // input order, the empty date included.
    const auto active = filterActiveItems(
        {dated("2025-03-01"), dated("2026-01-01"), dated(""), dated("bad"), dated("2024-12-31T23:00:00Z")},
        clock);
    QStringList ids;
    for (const auto& item : active) ids << item.value("id");
    EXPECT_EQ(ids, QStringList({"2025-03-01", "", "2024-12-31T23:00:00Z"}));
}

TEST(NotificationDates, TheShortDateKeepsAWrittenDayAndShowsOtherFormsLocally) {
    struct Case {
        const char* date;
        QTimeZone zone;
        const char* shown;
    };
    // A date with dashes keeps its written day even when the zone would move the instant to
    // another day. The compact form is converted: 23:30 UTC is 13:30 the next day at +14 and 13:30
    // the same day at -10. Empty or unparseable text shows nothing.
    const Case cases[] = {
        {"2025-03-01T23:30:00Z", kHonolulu, "2025-03-01"},
        {"2025-03-01T23:30:00Z", kKiritimati, "2025-03-01"},
        {" 2025-03-01 ", kUtc, "2025-03-01"},
        {"20250301T233000Z", kKiritimati, "2025-03-02"},
        {"20250301T233000Z", kHonolulu, "2025-03-01"},
        {"", kUtc, ""},
        {"soon", kUtc, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(formatDateShort(QString::fromUtf8(c.date), c.zone), QString::fromUtf8(c.shown));
    }
}

TEST(NotificationLists, TheShownListAndItsCount) {
    const QList<DisplayedNotification> active = {notice("a"), notice(""), notice("b"), notice("c"),
                                                 notice("d")};
    struct Case {
        const char* what;
        bool unreadOnly;
        QStringList seen;
        std::optional<QString> excluded;
        QStringList ids;
        const char* count;
    };
    // "All" ignores the marks and the exclusion. "Unread" drops read ids, notices without an id
    // and the excluded one. The count text is singular for one and empty for none.
    const Case cases[] = {
        {"all is a copy", false, {"a", "b"}, QStringLiteral("c"), {"a", "", "b", "c", "d"}, "5 items"},
        {"unread drops read, id-less and the excluded",
         true,
         {"b"},
         QStringLiteral("c"),
         {"a", "d"},
         "2 items"},
        {"one row", true, {"a", "b", "c"}, std::nullopt, {"d"}, "1 item"},
        {"nothing left", true, {"a", "b", "c", "d"}, std::nullopt, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto shown = shownNotifications(c.unreadOnly, active, c.seen, c.excluded);
        QStringList ids;
        for (const auto& item : shown) ids << item.value("id");
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(notificationCountText(shown.size()), QString::fromUtf8(c.count));
    }
}

TEST(NotificationLists, TheRowsAreFixedAtTheFirstBuildAndChangeOnlyByTheToggle) {
    ServerTestBench bench;
    auto& selection = notificationsSelectedIndexProvider();
    NotificationsListState narrow(NotificationsLayout::narrow);
    narrow.build({}, {});
    // The first build fixed the rows as empty, so this build with two notices changes nothing.
    narrow.build({notice("a"), notice("b")}, {});
    EXPECT_TRUE(narrow.shown().isEmpty()) << "notices that arrive later wait for the toggle";

    selection.setState(1);
    // The toggle rebuilds the narrow list from the lists it is given.
    narrow.toggle(false, {notice("a"), notice("b")}, {}, selection);
    EXPECT_EQ(narrow.shown().size(), 2);
    EXPECT_EQ(selection.state(), 1) << "the narrow layout keeps the selection for \"All\"";
    // The selected notice (position 1 of the active list) stays out of "Unread".
    narrow.toggle(true, {notice("a"), notice("b"), notice("c")}, {"c"}, selection);
    ASSERT_EQ(narrow.shown().size(), 1);
    EXPECT_EQ(narrow.shown().at(0).value("id"), "a");
    EXPECT_EQ(selection.state(), std::nullopt);

    // The wide layout reads the marks of its last build and the selection in its shown list.
    NotificationsListState wide(NotificationsLayout::wide);
    wide.build({notice("a"), notice("b"), notice("c")}, {"a"});
    selection.setState(2);
    // The marks passed here are ignored, and those of the build drop "a". Selection 2 is read in
    // the wide list's own shown rows and excludes "c", so only "b" is left.
    wide.toggle(true, {notice("a"), notice("b"), notice("c")}, {"a", "b"}, selection);
    ASSERT_EQ(wide.shown().size(), 1);
    EXPECT_EQ(wide.shown().at(0).value("id"), "b");
    selection.setState(0);
    wide.toggle(false, {notice("a")}, {}, selection);
    EXPECT_EQ(selection.state(), std::nullopt) << "the wide layout always clears it";
}

class MarkAll : public ::testing::Test {
protected:
    // The cache holds four notices, one without an id. completeAll finishes the pending write, so
    // each test starts from a stored cache.
    MarkAll() {
        bench.settings->setValue(
            "push_notify_cache",
            notificationCacheText({notice("n3"), notice(""), notice("n1"), notice("n2")}), {});
        bench.settings->completeAll();
    }
    ServerTestBench bench;
};

TEST_F(MarkAll, MarksEveryIdInCacheOrderOneWriteAfterTheOtherAndSkipsNoticesWithoutOne) {
    // All four notices are unread at the start.
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 4);
    const int before = bench.settings->writeCount();
    std::optional<bool> result;
    markAllNotificationsAsRead([&](bool ok) { result = ok; });
    EXPECT_EQ(bench.settings->writeCount(), before + 1) << "the next write waits for this one";
    // So far only n3, the first id in cache order, has been written.
    EXPECT_EQ(AppSettingsRepository::instance().getSeenPushNotifyMessageIds(), QStringList({"n3"}));
    bench.settings->completeAll();
    // Completing the writes lets n1 and then n2 follow, three writes in all; the notice without an
    // id is never written.
    EXPECT_EQ(bench.settings->writeCount(), before + 3);
    EXPECT_EQ(AppSettingsRepository::instance().getSeenPushNotifyMessageIds(),
              QStringList({"n1", "n2", "n3"}));
    EXPECT_EQ(result, true);
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 1) << "only the notice without an id stays unread";
}

TEST_F(MarkAll, AFailedWriteStopsTheLoopAndLeavesTheCountAlone) {
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 4);
    std::optional<bool> result;
    markAllNotificationsAsRead([&](bool ok) { result = ok; });
    // The second write (n1) fails: n3 stays read, n2 is never tried.
    bench.settings->completions().failWritesWith(QStringLiteral("disk full"));
    const int before = bench.settings->writeCount();
    bench.settings->completeAll();
    // After writes are set to fail, only the n1 write is added.
    EXPECT_EQ(bench.settings->writeCount(), before + 1);
    EXPECT_EQ(result, false);
    EXPECT_EQ(AppSettingsRepository::instance().getSeenPushNotifyMessageIds(), QStringList({"n3"}));
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 4) << "not computed again after a failure";
}
