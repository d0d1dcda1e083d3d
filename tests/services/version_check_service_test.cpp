/*
 * Tests VersionCheckService against a local HTTP server. checkAndNotify fetches the version
 * document at kPath and calls back with whether an intact, newer version is published. A non-200
 * status, a document that is not a JSON object, an empty version or a checksum that does not match
 * each give false. So do nesting too deep for a small stack, a screen deleted before the reply,
 * and a five-second stall. The running version is padded to three parts before its build for the
 * comparison.
 */
#include "services/version_check_service.h"

#include "log_capture.h"
#include "canned_server_bench.h"
#include "nested_json.h"
#include "server_test_bench.h"
#include "small_stack.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {
// Application version documents; each checksum was computed once outside the code under test (MD5 of
// the checksum prefix, "version", "message_jp" and "message_en").
const QByteArray kV1_3 =
    R"json({"version":"1.3","message_jp":"新しいバージョンがあります","message_en":"A new version is available","checksum":"26b5d1c72077bb4cfa8d820f2f06ff03"})json";
const QByteArray kV1_2_9_100 =
    R"json({"version":"1.2.9.100","message_jp":"新しいバージョンがあります","message_en":"A new version is available","checksum":"b01ef7dd1609f8a53df35e65f1e4e444"})json";
const QByteArray kV1_2_9_101 =
    R"json({"version":"1.2.9.101","message_jp":"新しいバージョンがあります","message_en":"A new version is available","checksum":"eae636f39c81fbb8d37961f1ac413470"})json";
const QByteArray kV1_2_10 =
    R"json({"version":"1.2.10","message_jp":"新しいバージョンがあります","message_en":"A new version is available","checksum":"8f3b00270ab5b561f8116e2592008bb3"})json";
const QByteArray kV1_2_9 =
    R"json({"version":"1.2.9","message_jp":"新しいバージョンがあります","message_en":"A new version is available","checksum":"fad51a2fbd947de3c5c877c33ad4a567"})json";
const QByteArray kV2 =
    R"json({"version":"2","message_jp":"新しいバージョンがあります","message_en":"A new version is available","checksum":"6b02ef371e69ef43f159bcb402f19f9f"})json";
// "version" as a JSON number: its text form "1.3" is what the checksum covers.
const QByteArray kV1_3Number =
    R"json({"version":1.3,"message_jp":"新しいバージョンがあります","message_en":"A new version is available","checksum":"26b5d1c72077bb4cfa8d820f2f06ff03"})json";
// Without messages: they count as empty texts.
const QByteArray kV1_3NoMessages =
    R"json({"version":"1.3","checksum":"49c5c27465699b6985026a1b8d95d9d6"})json";

// The only path a check requests; each case checks it was the sole request line.
const QString kPath = QStringLiteral("/zeb_windows_version.json");

// Defaults to a JSON 200 reply, so cases name only what they change.
LocalHttpServer::Reply reply(const QByteArray& body, QByteArray contentType = "application/json",
                             int status = 200) {
    LocalHttpServer::Reply r;
    r.body = body;
    r.contentType = std::move(contentType);
    r.status = status;
    return r;
}

// Filled in by the callback: finished lets the wait loops see that it ran, and newer holds its
// argument.
struct Check {
    bool finished = false;
    bool newer = false;
};

// The running application is 1.2.9 with build 100.
void startCheck(const QObject* screen, Check& check) {
    // The service is a temporary, yet the check carries on after this statement; the callback
    // writes into check by reference, so check must outlive the reply.
    VersionCheckService(QStringLiteral("1.2.9"), QStringLiteral("100"))
        .checkAndNotify(screen, [&check](bool newer) {
            check.finished = true;
            check.newer = newer;
        });
}
}  // namespace

TEST(VersionCheckService, NewerPublishedVersionOnlyWhenTheDocumentIsIntact) {
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
        bool newer;
    };
    const Case cases[] = {
        {"1.3 is newer than 1.2.9.100", reply(kV1_3), true},
        {"equal in all four parts", reply(kV1_2_9_100), false},
        {"newer build", reply(kV1_2_9_101), true},
        {"parts compare as numbers", reply(kV1_2_10), true},
        {"1.2.9 without build is older", reply(kV1_2_9), false},
        {"2 is newer", reply(kV2), true},
        {"version as a number", reply(kV1_3Number), true},
        {"messages absent", reply(kV1_3NoMessages), true},
        {"charset named", reply(kV1_3, "text/plain; charset=utf-8"), true},
        {"byte-order mark", reply("\xEF\xBB\xBF" + kV1_3), true},
        {"UTF-8 read as Latin-1 breaks the checksum", reply(kV1_3, "text/plain"), false},
        {"message changed after signing", reply(QByteArray(kV1_3).replace("A new", "A newer")), false},
        {"checksum in upper case",
         reply(QByteArray(kV1_3).replace("26b5d1c72077bb4cfa8d820f2f06ff03",
                                         "26D4784C1509AC24B2204C09B30C60D4")),
         false},
        {"no checksum", reply(R"({"version":"9.9"})"), false},
        {"empty version", reply(R"({"version":"","checksum":"26b5d1c72077bb4cfa8d820f2f06ff03"})"), false},
        {"not an object", reply(R"(["1.3"])"), false},
        {"not JSON", reply("<html/>", "text/html"), false},
        {"status 404", reply(kV1_3, "application/json", 404), false},
        {"status 500", reply(kV1_3, "application/json", 500), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerTestBench bench;
        bench.server.serve(kPath, c.reply);
        QObject screen;
        Check check;
        startCheck(&screen, check);
        ASSERT_TRUE(bench.waitFor([&check] { return check.finished; }));
        EXPECT_EQ(check.newer, c.newer);
        // Exactly one GET per check, even after 404 or 500.
        EXPECT_EQ(bench.server.requestLines(), QStringList{"GET /zeb_windows_version.json"});
    }
}

TEST(VersionCheckService, ADocumentNestedTooDeepCountsAsNoAnswerOnASmallStack) {
    // Each case puts a value nested c.levels deep ahead of the document's fields; c.read says
    // whether the document should still be read on the Windows main-thread stack size.
    for (const NestingCase& c : kNestingCases) {
        SCOPED_TRACE(c.what);
        CannedServerBench bench;
        bench.http->serve(kPath, QByteArray::fromStdString(withNestedValueFirst(kV1_3.toStdString(), c.levels)));
        const QObject screen;
        Check check;
        // answerAll replies inside the run, so the callback has already run by the time
        // runOnStackOf returns.
        runOnStackOf(kWindowsMainThreadStack, [&] {
            startCheck(&screen, check);
            bench.http->answerAll();
        });
        EXPECT_TRUE(check.finished);
        EXPECT_EQ(check.newer, c.read);
    }
}

TEST(VersionCheckService, ScreenGoneBeforeTheAnswerGivesFalse) {
    ServerTestBench bench;
    LocalHttpServer::Reply late = reply(kV1_3);
    late.delay = 100ms;
    bench.server.serve(kPath, late);
    auto screen = std::make_unique<QObject>();
    Check check;
    startCheck(screen.get(), check);
    // The screen is deleted while the 100 ms delayed reply is pending; the callback still runs,
    // with false.
    screen.reset();
    ASSERT_TRUE(bench.waitFor([&check] { return check.finished; }));
    EXPECT_FALSE(check.newer);
}

TEST(VersionCheckService, StalledServerGivesFalseAfterFiveSecondsAndFailuresAreLogged) {
    ServerTestBench bench;
    LogCapture log;
    bench.server.serve(kPath, reply(kV1_3, "application/json", 503));
    QObject screen;
    Check failed;
    startCheck(&screen, failed);
    ASSERT_TRUE(bench.waitFor([&failed] { return failed.finished; }));
    // The failure is logged with its status.
    EXPECT_TRUE(log.contains("Version check failed: status 503"));

    LocalHttpServer::Reply stalled;
    stalled.stall = true;
    bench.server.serve(kPath, stalled);
    Check check;
    startCheck(&screen, check);
    // Waits for the second request, so the bench clock moves only once the stalled request is in.
    ASSERT_TRUE(bench.waitForRequests(2));
    // At 4999 ms the 100 ms real wait must see no callback; the last 1 ms reaches five seconds and
    // ends the check with false.
    bench.clock->advance(4999ms);
    EXPECT_FALSE(bench.waitFor([&check] { return check.finished; }, 100ms));
    bench.clock->advance(1ms);
    ASSERT_TRUE(bench.waitFor([&check] { return check.finished; }));
    EXPECT_FALSE(check.newer);
}

TEST(VersionCheckService, RunningVersionIsPaddedToThreePartsBeforeTheBuild) {
    const std::tuple<const char*, const char*, QStringList> cases[] = {
        {"1.2.9", "100", {"1", "2", "9", "100"}},
        {"1.2", "7", {"1", "2", "0", "7"}},
        {"1", "", {"1", "0", "0", ""}},
        {"1.2.3.4", "5", {"1", "2", "3", "4"}},
    };
    for (const auto& [version, build, parts] : cases) {
        SCOPED_TRACE(std::string(version) + "+" + build);
        EXPECT_EQ(VersionCheckService(version, build).currentVersion(), parts);
    }
}
