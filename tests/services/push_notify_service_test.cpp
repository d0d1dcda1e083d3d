/*
 * Runs PushNotifyService against a local HTTP server that serves notification documents at one
 * path, and checks which items reach the display callback. Each fetch builds a service with a
 * version string and a fixed clock, asks once for the active items in a locale and waits for the
 * callback, with the connected-model history set in the app settings first. The cases cover
 * platform, date, language, model and version filtering, the fields of a displayed item, accepted
 * and rejected document forms, logging and a five-second timeout. A callback without a list means
 * no usable document; an empty list means a valid document with nothing to show.
 */
#include "services/push_notify_service.h"

#include "log_capture.h"
#include "canned_server_bench.h"
#include "nested_json.h"
#include "repositories/app_settings_repository.h"
#include "server_test_bench.h"
#include "small_stack.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Notification documents as our server publishes them. Each checksum was computed once outside the
// code under test: MD5 over the checksum prefix and every item's signed pieces.
const QByteArray kMain =
    R"json({"checksum":"3d186f11b2fb03aaff71e87673bb9127","items":[{"message_id":" win-basic ","platforms":["windows"],"priority":"Urgent","title_en":"T1","message_en":" Hello ","url_en":"https://news.tavrion-companion.example/1","title_jp":"お知らせ","message_jp":"こんにちは","url_jp":"https://news.tavrion-companion.example/ja/1","date":"2025-04-01","deadline":"2025-04-30"},{"message_id":"win-mac-caps","platforms":[" Windows ","mac"],"message_en":"Both"},{"message_id":"mac-only","platforms":["osx"],"message_en":"Mac"},{"message_id":"no-platforms","message_en":"Nowhere"},{"message_id":"future","platforms":["windows"],"message_en":"Later","date":"2025-05-01"},{"message_id":"expired","platforms":["windows"],"message_en":"Gone","deadline":"2025-04-14"},{"message_id":"bad-deadline","platforms":["windows"],"message_en":"Odd","deadline":"30/04/2025"},{"message_id":"iso-date","platforms":["windows"],"message_en":"Timed","date":"2025-04-10T00:00:00Z"},{"message_id":"ja-only","platforms":["windows"],"message_en":"  ","message_jp":"日本語だけ"},{"message_id":"models-q50","platforms":["windows"],"message_en":"Q50","target_models":["xv-q50"]},{"message_id":"models-q20","platforms":["windows"],"message_en":"Q20","target_models":["XV-Q20"]},{"message_id":"models-all","platforms":["windows"],"message_en":"All","target_models":["xv-q20","ALL"]},{"message_id":"max-123","platforms":["windows"],"message_en":"Old","target_appversion_max":"1.2.3"},{"message_id":"max-12345","platforms":["windows"],"message_en":"Exact","target_appversion_max":"1.2.3.45"},{"message_id":"min-124","platforms":["windows"],"message_en":"New","target_appversion_min":"1.2.4"},{"message_id":"empty-priority","platforms":["windows"],"priority":"","message_en":"Plain"},{"message_id":"bad-link","platforms":["windows"],"message_en":"Link","url_en":"javascript:alert(1)"},"not an item",7]})json";
// No "items": the root is the one item, and the checksum covers it alone.
const QByteArray kRootItem =
    R"json({"message_id":"solo","platforms":["windows"],"title_en":"Solo","message_en":"Only one","checksum":"cabd5f74242c8440dafacfdbd5b33705"})json";
// One item whose date and deadline bound the period checked in DistributionPeriodInLocalTime.
const QByteArray kPeriod =
    R"json({"checksum":"9e382a92c2f2dedf7d03a9bfeb86a30b","items":[{"message_id":"april","platforms":["windows"],"message_en":"April","date":"2025-04-01","deadline":"2025-04-30"}]})json";
// The first item names its model with spaces around it and adds an empty entry; the second targets
// every model.
const QByteArray kModels =
    R"json({"checksum":"5ac39c4c4c42aceeb86def2a1edfb4af","items":[{"message_id":"q50","platforms":["windows"],"message_en":"A","target_models":[" xv-q50 ",""]},{"message_id":"all","platforms":["windows"],"message_en":"B","target_models":["ALL"]}]})json";
// "items" is not a list: the root less "checksum" and "items" is the item.
const QByteArray kItemsNotAList =
    R"json({"message_id":"rooted","platforms":["windows"],"message_en":"Root body","items":"oops","checksum":"18999d5e03c71efd0e879f1f86e8d49e"})json";
// Both languages are present, so the Japanese locale must pick the _jp fields; the charset case
// serves it under a Latin-1 header.
const QByteArray kJapaneseDocument =
    R"json({"checksum":"8a48cbc1e76203ec2db10edc974b6345","items":[{"message_id":"jp","platforms":["windows"],"title_jp":"更新","message_jp":"新しいファームウェア","message_en":"New firmware"}]})json";

// The only path the service requests; the first test checks the request line.
const QString kPath = QStringLiteral("/zeb_push_notify.json");
// The default now lies inside the main document's period, so the item whose date is later and the
// one whose deadline is earlier drop out.
const QDateTime kMidApril(QDate(2025, 4, 15), QTime(12, 0));
const QLocale kEnglishLocale(QLocale::English, QLocale::UnitedStates);
const QLocale kJapaneseLocale(QLocale::Japanese, QLocale::Japan);

// The content type defaults to JSON; the charset case passes another to show that the header does
// not change how the body is read.
LocalHttpServer::Reply document(const QByteArray& body, QByteArray contentType = "application/json") {
    LocalHttpServer::Reply reply;
    reply.body = body;
    reply.contentType = std::move(contentType);
    return reply;
}

// finished tells a callback that gave no list apart from a callback that never ran.
struct Fetch {
    bool finished = false;
    std::optional<QList<DisplayedNotification>> items;
};

// Asks the service once and waits for its answer.
Fetch fetch(ServerTestBench& bench, const QLocale& locale, const QDateTime& now = kMidApril,
            const QString& appVersion = QStringLiteral("1.2.3(45)")) {
    Fetch result;
    // The clock lambda returns the fixed now, so the date filter does not depend on when the test
    // runs.
    PushNotifyService(appVersion, [now] {
        return now;
    }).getActiveItemsWithIdsForDisplay(locale, [&result](std::optional<QList<DisplayedNotification>> items) {
        result.finished = true;
        result.items = std::move(items);
    });
    // A callback that never comes fails here, and the result keeps finished false and no items.
    EXPECT_TRUE(bench.waitFor([&result] { return result.finished; }));
    return result;
}

// No list and an empty list both give an empty result, so tests that care check items.has_value()
// separately.
QStringList ids(const Fetch& fetched) {
    QStringList list;
    if (fetched.items)
        for (const auto& item : *fetched.items) list << item.value("id");
    return list;
}

// The history lives in the settings singleton and carries over between tests, so every test whose
// items name models sets it first.
void setHistory(const QStringList& models) {
    AppSettingsRepository::instance().setConnectedModelHistory(models);
}
}  // namespace

TEST(PushNotifyService, ItemsFilteredForThisInstallation) {
    ServerTestBench bench;
    bench.server.serve(kPath, document(kMain));
    setHistory({"XV-Q50"});
    struct Case {
        const char* name;
        QLocale locale;
        const char* appVersion;
        QStringList shown;
    };
    const Case cases[] = {
        {"English, version 1.2.3(45)",
         kEnglishLocale,
         "1.2.3(45)",
         {"win-basic", "win-mac-caps", "iso-date", "models-q50", "models-all", "max-12345", "empty-priority",
          "bad-link"}},
        {"English, version 1.2.3",
         kEnglishLocale,
         "1.2.3",
         {"win-basic", "win-mac-caps", "iso-date", "models-q50", "models-all", "max-123", "max-12345",
          "empty-priority", "bad-link"}},
        {"English, version 1.2.4(1)",
         kEnglishLocale,
         "1.2.4(1)",
         {"win-basic", "win-mac-caps", "iso-date", "models-q50", "models-all", "min-124", "empty-priority",
          "bad-link"}},
        {"Japanese", kJapaneseLocale, "1.2.3(45)", {"win-basic", "ja-only"}},
    };
    // In Japanese only items with a Japanese message remain, win-basic and ja-only.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Fetch fetched = fetch(bench, c.locale, kMidApril, QString::fromLatin1(c.appVersion));
        ASSERT_TRUE(fetched.items.has_value());
        EXPECT_EQ(ids(fetched), c.shown);
    }
    // All cases share one server, so only the first request line is checked.
    EXPECT_EQ(bench.server.requestLines().first(), "GET /zeb_push_notify.json");
}

// For each depth the root-item document gets a value nested that many levels, and the fetch runs
// on a stack of the size kWindowsMainThreadStack gives. answerAll replies inside that stack, so
// the callback has run once runOnStackOf returns; a list appears only where the case marks the
// depth readable.
TEST(PushNotifyService, ADocumentNestedTooDeepCountsAsNoAnswerOnASmallStack) {
    for (const NestingCase& c : kNestingCases) {
        SCOPED_TRACE(c.what);
        CannedServerBench bench;
        // Without "items" the root is the item, so the deep value is also in what gets copied out of it.
        bench.http->serve(kPath, QByteArray::fromStdString(withNestedValueFirst(kRootItem.toStdString(), c.levels)));
        Fetch fetched;
        runOnStackOf(kWindowsMainThreadStack, [&] {
            PushNotifyService(QStringLiteral("1.2.3(45)"), [] { return kMidApril; })
                .getActiveItemsWithIdsForDisplay(kEnglishLocale, [&fetched](std::optional<QList<DisplayedNotification>> items) {
                    fetched.finished = true;
                    fetched.items = std::move(items);
                });
            bench.http->answerAll();
        });
        EXPECT_TRUE(fetched.finished);
        EXPECT_EQ(fetched.items.has_value(), c.read);
        EXPECT_EQ(ids(fetched), c.read ? QStringList{"solo"} : QStringList{});
    }
}

TEST(PushNotifyService, DisplayedItemTakesTheChosenLanguageTrimmed) {
    ServerTestBench bench;
    bench.server.serve(kPath, document(kMain));
    setHistory({"XV-Q50"});
    struct Case {
        QLocale locale;
        const char* id;
        DisplayedNotification item;
    };
    // Fields are trimmed and taken from the chosen language; an absent title, url or date becomes
    // an empty string, and a missing or empty priority becomes Info.
    const Case cases[] = {
        {kEnglishLocale,
         "win-basic",
         {{"id", "win-basic"},
          {"title", "T1"},
          {"message", "Hello"},
          {"url", "https://news.tavrion-companion.example/1"},
          {"date", "2025-04-01"},
          {"priority", "Urgent"}}},
        {kJapaneseLocale,
         "win-basic",
         {{"id", "win-basic"},
          {"title", "お知らせ"},
          {"message", "こんにちは"},
          {"url", "https://news.tavrion-companion.example/ja/1"},
          {"date", "2025-04-01"},
          {"priority", "Urgent"}}},
        {kEnglishLocale,
         "win-mac-caps",
         {{"id", "win-mac-caps"},
          {"title", ""},
          {"message", "Both"},
          {"url", ""},
          {"date", ""},
          {"priority", "Info"}}},
        {kEnglishLocale,
         "empty-priority",
         {{"id", "empty-priority"},
          {"title", ""},
          {"message", "Plain"},
          {"url", ""},
          {"date", ""},
          {"priority", "Info"}}},
        // A link that is not a web address is dropped; the notice itself stays.
        {kEnglishLocale,
         "bad-link",
         {{"id", "bad-link"},
          {"title", ""},
          {"message", "Link"},
          {"url", ""},
          {"date", ""},
          {"priority", "Info"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Fetch fetched = fetch(bench, c.locale);
        ASSERT_TRUE(fetched.items.has_value());
        const auto found =
            std::find_if(fetched.items->begin(), fetched.items->end(),
                         [&c](const DisplayedNotification& item) { return item.value("id") == c.id; });
        ASSERT_NE(found, fetched.items->end());
        EXPECT_EQ(*found, c.item);
    }
}

TEST(PushNotifyService, DistributionPeriodInLocalTime) {
    ServerTestBench bench;
    bench.server.serve(kPath, document(kPeriod));
    // The period counts in local time from the start of the date's day to the end of the
    // deadline's day: the last millisecond before and the first moment after are hidden, the first
    // and last moments inside are shown.
    const std::pair<QDateTime, bool> cases[] = {
        {QDateTime(QDate(2025, 3, 31), QTime(23, 59, 59, 999)), false},
        {QDateTime(QDate(2025, 4, 1), QTime(0, 0)), true},
        {QDateTime(QDate(2025, 4, 30), QTime(23, 59, 59, 999)), true},
        {QDateTime(QDate(2025, 5, 1), QTime(0, 0)), false},
    };
    for (const auto& [now, shown] : cases) {
        SCOPED_TRACE(now.toString(Qt::ISODateWithMs).toStdString());
        const Fetch fetched = fetch(bench, kEnglishLocale, now);
        ASSERT_TRUE(fetched.items.has_value());  // a valid document: empty, never none
        EXPECT_EQ(ids(fetched), shown ? QStringList{"april"} : QStringList{});
    }
}

// The item whose deadline is in another format is hidden and its raw text logged, while the rest
// of the document still loads.
TEST(PushNotifyService, UnreadableDeadlineHidesTheItemAndIsLogged) {
    ServerTestBench bench;
    bench.server.serve(kPath, document(kMain));
    setHistory({"XV-Q50"});
    LogCapture log;
    const Fetch fetched = fetch(bench, kEnglishLocale);
    EXPECT_FALSE(ids(fetched).contains("bad-deadline"));
    EXPECT_TRUE(log.contains("Push notify deadline parse failed: 30/04/2025"));
}

TEST(PushNotifyService, TargetModelsAgainstTheConnectedHistory) {
    ServerTestBench bench;
    bench.server.serve(kPath, document(kModels));
    // Targets are compared with the history ignoring case and surrounding spaces; ALL matches even
    // an empty history, and the empty target entry matches nothing.
    const std::pair<QStringList, QStringList> cases[] = {
        {{}, {"all"}},
        {{"XV-Q50"}, {"q50", "all"}},
        {{"XV-Q20", "XV-Q20S-MV"}, {"all"}},
        {{"XV-Q20S", "xv-q50"}, {"q50", "all"}},
    };
    for (const auto& [history, shown] : cases) {
        SCOPED_TRACE(history.join(",").toStdString());
        setHistory(history);
        EXPECT_EQ(ids(fetch(bench, kEnglishLocale)), shown);
    }
}

TEST(PushNotifyService, DocumentFormsAndFailures) {
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
        std::optional<QStringList> shown;  // none: no usable document
    };
    // Serves the valid root-item document with another status, so only the status causes the
    // rejection.
    auto withStatus = [](int status) {
        LocalHttpServer::Reply reply = document(kRootItem);
        reply.status = status;
        return reply;
    };
    // A byte-order mark is skipped and the declared charset ignored, the body always read as
    // UTF-8. Rejected: status 404 or 500, a body that is not JSON, a root that is not an object, a
    // missing or empty checksum, a checksum in upper case, text changed after signing and invalid
    // UTF-8.
    const Case cases[] = {
        {"single item at the root", document(kRootItem), QStringList{"solo"}},
        {"items that are not a list", document(kItemsNotAList), QStringList{"rooted"}},
        {"byte-order mark", document("\xEF\xBB\xBF" + kRootItem), QStringList{"solo"}},
        {"declared Latin-1, read as UTF-8", document(kJapaneseDocument, "text/plain; charset=iso-8859-1"),
         QStringList{"jp"}},
        {"status 404", withStatus(404), std::nullopt},
        {"status 500", withStatus(500), std::nullopt},
        {"not JSON", document("<html></html>", "text/html"), std::nullopt},
        {"a list", document("[]"), std::nullopt},
        {"no checksum", document(R"({"message_id":"solo","platforms":["windows"],"message_en":"Only one"})"),
         std::nullopt},
        {"empty checksum", document(R"({"checksum":"","items":[]})"), std::nullopt},
        {"checksum in upper case",
         document(QByteArray(kRootItem).replace("cabd5f74242c8440dafacfdbd5b33705",
                                                "CA4BAF1698289BB7E7627F5F0B35911B")),
         std::nullopt},
        {"changed text", document(QByteArray(kRootItem).replace("Only one", "Only two")), std::nullopt},
        {"invalid UTF-8", document(QByteArray(kRootItem).replace("Only one", "Only \xFF")), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerTestBench bench;
        bench.server.serve(kPath, c.reply);
        const Fetch fetched = fetch(bench, kEnglishLocale);
        // ASSERT first, so a case that should give no list stops before its ids are compared.
        ASSERT_EQ(fetched.items.has_value(), c.shown.has_value());
        if (c.shown) {
            EXPECT_EQ(ids(fetched), *c.shown);
        }
    }
}

// Japanese text from the _jp fields reaches the displayed item unchanged.
TEST(PushNotifyService, JapaneseTextSurvivesTheRoundTrip) {
    ServerTestBench bench;
    bench.server.serve(kPath, document(kJapaneseDocument));
    const Fetch fetched = fetch(bench, kJapaneseLocale);
    ASSERT_TRUE(fetched.items && fetched.items->size() == 1);
    EXPECT_EQ(fetched.items->first().value("title"), "更新");
    EXPECT_EQ(fetched.items->first().value("message"), "新しいファームウェア");
}

TEST(PushNotifyService, FailuresAreLoggedAndStalledServerGivesNoneAfterFiveSeconds) {
    ServerTestBench bench;
    LogCapture log;
    bench.server.serve(kPath, [] {
        LocalHttpServer::Reply reply;
        reply.status = 503;
        return reply;
    }());
    EXPECT_FALSE(fetch(bench, kEnglishLocale).items.has_value());
    EXPECT_TRUE(log.contains("Push notify fetch failed: status 503"));

    LocalHttpServer::Reply stalled;
    stalled.stall = true;
    bench.server.serve(kPath, stalled);
    Fetch result;
    // Built with defaults, unlike fetch(); the version and clock do not matter since no document
    // arrives.
    PushNotifyService().getActiveItemsWithIdsForDisplay(kEnglishLocale, [&result](auto items) {
        result.finished = true;
        result.items = std::move(items);
    });
    // The first fetch made one request and this one the second, so waiting for two makes sure the
    // stalled request has arrived before the bench clock moves. The timeout is five seconds from
    // then: at 4,999 ms no answer comes within 100 ms of real waiting, and at 5,000 ms the
    // callback gets no list and the error is logged.
    ASSERT_TRUE(bench.waitForRequests(2));
    bench.clock->advance(4999ms);
    EXPECT_FALSE(bench.waitFor([&result] { return result.finished; }, 100ms));
    bench.clock->advance(1ms);
    ASSERT_TRUE(bench.waitFor([&result] { return result.finished; }));
    EXPECT_FALSE(result.items.has_value());
    EXPECT_TRUE(log.contains("getActiveItemsWithIdsForDisplay error: "));
}

TEST(PushNotifyService, RunningVersionAsFourParts) {
    const std::pair<const char*, QStringList> cases[] = {
        {"1.2.3(45)", {"1", "2", "3", "45"}},  {"1.2(7)", {"1", "2", "0", "7"}},
        {"1.2.3", {"1", "2", "3", "0"}},       {"1.0.0 (1)", {"1", "0", "0", "1"}},
        {" 3.1 ( 9 ) ", {"3", "1", "0", "9"}}, {"1.2.3(", {"1", "2", "3", "0"}},
        {"1.2.3.4(5)", {"1", "2", "3", "4"}},  {"2.0 beta", {"2", "0", "0", "0"}},
        {"1.2.3.4.5", {"1", "2", "3", "4"}},   {"", {"0", "0", "0", "0"}},
        {"   ", {"0", "0", "0", "0"}},
    };
    for (const auto& [text, parts] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PushNotifyService::currentAppVersionFourSegments(QString::fromUtf8(text)), parts);
    }
}
