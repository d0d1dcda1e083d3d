/*
 * Checks the holders around push notifications. These are the cache of fetched items and its
 * stored text, the read marks with the badge and top items derived from them, the privacy
 * agreement that gates fetching, and the language choice that triggers a fetch. A refresh fetches
 * only after agreement and keeps the old cache when no usable document comes back. On success it
 * stores the items and drops read marks of items that are gone. The badge and top items follow the
 * cache, but read marks are picked up only when a reader invalidates.
 */
#include "log_capture.h"
#include "repositories/app_settings_repository.h"
#include "server_test_bench.h"
#include "view_model/locale_notifier.h"
#include "view_model/notifications_badge_count_notifier.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/push_notify_cache_notifier.h"
#include "view_model/top_push_notify_notifier.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Path the fetch asks the test server for; serving the document there makes a refresh succeed.
const QString kDocumentPath = QStringLiteral("/zeb_push_notify.json");

// Two Windows items in English: N1 urgent, N2 without a priority. The checksum was computed outside
// the code from the test build's prefix and the items' fields.
const QByteArray kDocument = R"({"checksum":"80b60aa8c7938652c360971d1e51bcaf","items":[
 {"message_id":"N1","priority":"Urgent","platforms":["windows"],"message_en":"Update ready","target_models":["ALL"]},
 {"message_id":"N2","platforms":["Windows"],"message_en":"Second"}]})";

// Builds a cache item with every displayed field; only the id and the priority vary between tests.
DisplayedNotification item(const QString& id, const QString& priority) {
    return {{"id", id}, {"title", ""}, {"message", "m"}, {"url", ""}, {"date", ""}, {"priority", priority}};
}

class NotificationHolders : public ::testing::Test {
protected:
    // Storing English first makes the locale holder start in English, so the language tests begin
    // from "en".
    NotificationHolders() { bench.settings->setValue("language", QStringLiteral("en"), {}); }

    // Stores the agreement that a refresh checks before it fetches.
    void agree() { bench.settings->setValue("privacyPolicyAgreement", true, {}); }
    // Refreshes and waits until the refresh has ended.
    void refreshAndWait() {
        // An ASSERT in this helper ends only the helper, so a refresh that never ends still lets
        // the calling test run on to its own checks.
        bool ended = false;
        pushNotifyCacheProvider().refresh([&] { ended = true; });
        ASSERT_TRUE(bench.waitFor([&] { return ended; }));
    }
    std::optional<QString> storedCache() const { return bench.settings->getString("push_notify_cache"); }

    ServerTestBench bench;
};

}  // namespace

TEST_F(NotificationHolders, TheFirstStateIsTheStoredArrayOfObjectsOnly) {
    struct Case {
        const char* what;
        std::optional<QString> stored;
        qsizetype items;
    };
    // Only a stored JSON array is read, and within it only the objects. The mixed array yields its
    // two objects and drops the number, the string and the null.
    const Case cases[] = {
        {"never stored", std::nullopt, 0},
        {"empty text", QString(), 0},
        {"an object", QStringLiteral(R"({"id":"a"})"), 0},
        {"not JSON", QStringLiteral("[{"), 0},
        {"objects and others", QStringLiteral(R"([1,"x",{"id":"a","priority":"Urgent"},null,{"id":"b"}])"),
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PushNotifyCacheNotifier::decodeCache(c.stored).size(), c.items);
    }
    const auto decoded =
        PushNotifyCacheNotifier::decodeCache(QStringLiteral(R"([{"id":"a","priority":"Urgent"}])"));
    EXPECT_EQ(decoded.first().value("priority"), QStringLiteral("Urgent"));
}

TEST_F(NotificationHolders, WithoutPrivacyAgreementTheCacheEmptiesAndNothingIsFetched) {
    bench.settings->setValue("push_notify_cache", QStringLiteral(R"([{"id":"a"}])"), {});
    // The first state is read from the stored text, so the item is there before any refresh.
    ASSERT_EQ(pushNotifyCacheProvider().state().size(), 1);
    refreshAndWait();
    EXPECT_TRUE(pushNotifyCacheProvider().state().isEmpty());
    // Without agreement, the refresh empties the cache without sending a request.
    EXPECT_TRUE(bench.server.requests().isEmpty());
}

TEST_F(NotificationHolders, WithoutAUsableDocumentTheCacheStaysAsItWas) {
    agree();
    const QString stored = QStringLiteral(R"([{"id":"a"}])");
    bench.settings->setValue("push_notify_cache", stored, {});
    LogCapture log;
    // No document is served, so the fetch yields nothing usable and both the state and the stored
    // text stay as they were.
    refreshAndWait();
    EXPECT_EQ(pushNotifyCacheProvider().state().size(), 1);
    EXPECT_EQ(storedCache(), stored);
    EXPECT_TRUE(log.contains("Notification cache kept"));
}

TEST_F(NotificationHolders, ARefreshKeepsTheFetchedItemsStoresThemAndForgetsMarksOfGoneItems) {
    agree();
    bench.server.serveJson(kDocumentPath, kDocument);
    // OLD is not in the fetched document, so the refresh drops its mark and keeps N1's.
    bench.settings->setValue("seen_push_notify_message_ids", QStringList{"N1", "OLD"}, {});
    refreshAndWait();
    const auto& items = pushNotifyCacheProvider().state();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].value("id"), QStringLiteral("N1"));
    // N2 came without a priority and is given "Info".
    EXPECT_EQ(items[1].value("priority"), QStringLiteral("Info"));
    EXPECT_EQ(bench.settings->getStringList("seen_push_notify_message_ids"), QStringList{"N1"});
    ASSERT_TRUE(storedCache().has_value());
    // The stored text decodes back to exactly the items in the state.
    EXPECT_EQ(PushNotifyCacheNotifier::decodeCache(storedCache()), items);
}

TEST_F(NotificationHolders, UnchangedReadMarksAreNotWrittenAgain) {
    agree();
    bench.server.serveJson(kDocumentPath, kDocument);
    // Both marks name fetched items, so the list is already what the refresh would keep and is not
    // rewritten.
    bench.settings->setValue("seen_push_notify_message_ids", QStringList{"N2", "N1"}, {});
    const int writesBefore = bench.settings->writeCount();
    refreshAndWait();
    // Only the cache text is written.
    EXPECT_EQ(bench.settings->writeCount(), writesBefore + 1);
}

TEST_F(NotificationHolders, BadgeAndTopItemsFollowTheCacheAndTheReadMarks) {
    auto& cache = pushNotifyCacheProvider();
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 0);
    EXPECT_FALSE(topUrgentPushNotifyProvider().state().has_value());

    DisplayedNotification noPriority = item("P", "");
    noPriority.remove("priority");
    // Five items, none marked. Priorities match whatever their case, so "URGENT" and "urgent" both
    // count as urgent.
    cache.setState({item("U1", "Urgent"), item("I1", "important"), item("", "URGENT"), noPriority,
                    item("U2", "urgent")});
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 5);
    EXPECT_EQ(topUrgentPushNotifyProvider().state()->value("id"), QStringLiteral("U1"));
    EXPECT_EQ(topImportantPushNotifyProvider().state()->value("id"), QStringLiteral("I1"));

    // Marks are read only when a reader invalidates, as the notification pages do after marking.
    bench.settings->setValue("seen_push_notify_message_ids", QStringList{"U1", "I1", "P"}, {});
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 5);
    notificationsBadgeCountProvider().invalidate();
    topUrgentPushNotifyProvider().invalidate();
    topImportantPushNotifyProvider().invalidate();
    // After the marks are read, only the id-less item and U2 stay unread.
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 2);
    // The item without an id is unread whatever the marks say.
    EXPECT_EQ(topUrgentPushNotifyProvider().state()->value("priority"), QStringLiteral("URGENT"));
    // I1 was the only important item, so none is left.
    EXPECT_FALSE(topImportantPushNotifyProvider().state().has_value());
}

TEST_F(NotificationHolders, AnItemWithoutPriorityIsNeverATopItem) {
    DisplayedNotification noPriority = item("P", "");
    noPriority.remove("priority");
    pushNotifyCacheProvider().setState({noPriority, item("I", "Info")});
    // Neither top holder picks an item without a priority or an Info one, yet both count toward
    // the badge.
    EXPECT_FALSE(topUrgentPushNotifyProvider().state().has_value());
    EXPECT_FALSE(topImportantPushNotifyProvider().state().has_value());
    EXPECT_EQ(notificationsBadgeCountProvider().state(), 2);
}

TEST_F(NotificationHolders, AgreeingStoresTheAgreementAndFetchesRefusingOnlyStores) {
    bench.server.serveJson(kDocumentPath, kDocument);
    // Refusing only stores false; the single request counted at the end comes from agreeing.
    privacyPolicyAgreementNotifier().update(false);
    EXPECT_EQ(bench.settings->getBool("privacyPolicyAgreement"), false);
    privacyPolicyAgreementNotifier().update(true);
    EXPECT_TRUE(privacyPolicyAgreementNotifier().state());
    EXPECT_EQ(bench.settings->getBool("privacyPolicyAgreement"), true);
    // Agreeing starts a fetch, and the wait ends once both document items are in the cache.
    ASSERT_TRUE(bench.waitFor([] { return pushNotifyCacheProvider().state().size() == 2; }));
    EXPECT_EQ(bench.server.requests().size(), 1);
}

TEST_F(NotificationHolders, OnlyAChangeOfLanguageFetchesAgain) {
    agree();
    bench.server.serveJson(kDocumentPath, kDocument);
    auto& locale = localeProvider();
    ASSERT_EQ(locale.languageCode(), QStringLiteral("en"));

    // A new country with the same language keeps the code "en", so nothing is fetched even after
    // the due timers run.
    locale.update(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(locale.state(), QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(bench.settings->getString("language"), QStringLiteral("en"));
    bench.clock->runDue();
    EXPECT_FALSE(
        bench.waitFor([&] { return !bench.server.requests().isEmpty(); }, std::chrono::milliseconds(200)));

    // A change to Japanese stores "ja" and sends one request.
    locale.update(QLocale(QLocale::Japanese));
    EXPECT_EQ(bench.settings->getString("language"), QStringLiteral("ja"));
    ASSERT_TRUE(bench.waitForRequests(1));
}

namespace {

// Sets the process default locale, which stands for the system's, for one test.
class DefaultLocale {
public:
    // previous_ is default constructed before this body runs, so it holds the default locale that
    // was in force, and the destructor puts it back.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

}  // namespace

TEST(LocaleChoice, WithoutAStoredLanguageTheSystemDecidesBetweenJapaneseAndEnglish) {
    struct Case {
        QLocale system;
        const char* expected;
    };
    const Case cases[] = {
        {QLocale(QLocale::Japanese, QLocale::Japan), "ja"},
        {QLocale(QLocale::French, QLocale::France), "en"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system.name().toStdString());
        // Declared before the bench, so the bench's holders are made under this locale, and the
        // locale is restored only after the bench is gone.
        DefaultLocale system(c.system);
        ServerTestBench bench;
        auto& locale = localeProvider();
        // A Japanese system gets "ja", and every other system in these cases falls back to "en".
        EXPECT_EQ(locale.languageCode(), QString::fromLatin1(c.expected));
        // The choice is stored right after the holder is made, not inside its making.
        EXPECT_FALSE(bench.settings->getString("language").has_value());
        // Running the due timers is what stores the choice.
        bench.clock->runDue();
        EXPECT_EQ(bench.settings->getString("language"), QString::fromLatin1(c.expected));
    }
}

TEST(LocaleChoice, AStoredLanguageWinsOverTheSystemAndIsNotWrittenAgain) {
    DefaultLocale system(QLocale(QLocale::Japanese, QLocale::Japan));
    ServerTestBench bench;
    bench.settings->setValue("language", QStringLiteral("en"), {});
    const int writes = bench.settings->writeCount();
    EXPECT_EQ(localeProvider().languageCode(), QStringLiteral("en"));
    bench.clock->runDue();
    // The stored language is read but not written again.
    EXPECT_EQ(bench.settings->writeCount(), writes);
}

TEST(NotificationCacheLifetime, AnAnswerAfterTheContextEndedReachesNobody) {
    bool ended = false;
    {
        ServerTestBench bench;
        bench.settings->setValue("privacyPolicyAgreement", true, {});
        // The answer is delayed by 50 ms, so the bench, and the context with it, ends while the
        // request is in flight.
        bench.server.serve(kDocumentPath, {.body = kDocument, .delay = std::chrono::milliseconds(50)});
        pushNotifyCacheProvider().refresh([&] { ended = true; });
        ASSERT_TRUE(bench.waitForRequests(1));
    }
    // Events are processed after the bench is gone, giving a late answer its chance to call back.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ended);
}
