/*
 * Tests FirmwareDownloadInfo, which fetches one signed JSON version document per model and
 * edition, caches the valid ones and decides whether the internet is reachable. The tests also
 * cover AppConfig's document addresses. The download tests serve canned replies from a local HTTP
 * server and run download until its completion callback fires. They then read the cache through
 * getFirmwareDownloadInfoForModel and check the server's request log. The remaining tests build
 * records directly with fromJson and check the version texts, the controller version rule and the
 * decision whether newer firmware exists. State reached through these static calls persists
 * between runs within a test, as the second-run test relies on.
 */
#include "services/firmware_download_info.h"

#include "log_capture.h"
#include "canned_server_bench.h"
#include "nested_json.h"
#include "repositories/app_settings_repository.h"
#include "server_test_bench.h"
#include "signed_firmware_documents.h"
#include "services/app_config.h"
#include "small_stack.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using namespace std::chrono_literals;

namespace {
using namespace signed_documents;
// The Q50 document with one version changed after signing.
const QByteArray kQ50Tampered = QByteArray(kQ50).replace("\"215\"", "\"216\"");
// Signed, but its image address is a local file.
const QByteArray kQ20FileAddress =
    R"({"model":"xv-q20","txnxp":"210","txskyworks":"111","txdsp":"300","txhdmi":"20240101",
"txbluetooth":"101","rxmcu":"220","rxskyworks":"130","rxintelligo":"20230303",
"firmware":"file:///etc/passwd","checksum":"8335d6a689444b08b45c923f05b84ba6"})";
// Signed over the low bytes of "é" (0xE9) and "ā" (0x01): only a UTF-8 reading of the body matches.
const QByteArray kQ20NonAscii =
    R"({"model":"xv-q20","txnxp":"210","txskyworks":"111","txdsp":"300","txhdmi":"20240101",
"txbluetooth":"101","rxmcu":"220","rxskyworks":"130","rxintelligo":"20230303",
"firmware":"https://files.tavrion-companion.example/q20-éā.bin","checksum":"47c3e0512d13c94672031bdf2b081371"})";

// Reachability probe; the table below shows it is asked with HEAD only when none of the five
// documents gave a readable answer.
const QString kSupportPath = QStringLiteral("/support/");

// Every run requests all five documents in this order, whatever they return, so each expected
// request log starts with this list.
const QStringList kAllDocumentRequests = {"GET /xvq50_version.json", "GET /xvq20_version.json",
                                          "GET /xvq20s_version.json", "GET /xvq20smv_version.json",
                                          "GET /xvq20scn_version.json"};

// Reply carrying the given body and content type; the status is left at the Reply default.
LocalHttpServer::Reply json(const QByteArray& body, QByteArray contentType = "application/json") {
    LocalHttpServer::Reply reply;
    reply.body = body;
    reply.contentType = std::move(contentType);
    return reply;
}

// Reply with only a status code and a "{}" body, used both for error codes and for a support page
// that answers.
LocalHttpServer::Reply status(int code) {
    LocalHttpServer::Reply reply;
    reply.status = code;
    reply.body = "{}";
    return reply;
}

void serveAllValid(LocalHttpServer& server) {
    server.serve(kQ50Path, json(kQ50));
    server.serve(kQ20Path, json(kQ20));
    server.serve(kQ20sPath, json(kQ20s));
    server.serve(kQ20sMvPath, json(kQ20sMv));
    server.serve(kQ20sCnPath, json(kQ20sCn));
}

// The model text of each cached entry, in download order; "-" where there is none.
QStringList cachedModels() {
    QStringList models;
    // Same order as kAllDocumentRequests; the three Q20S entries are told apart only by region.
    const std::pair<Model, std::optional<Region>> documents[] = {{Model::xvq50, std::nullopt},
                                                                 {Model::xvq20, std::nullopt},
                                                                 {Model::xvq20s, Region::common},
                                                                 {Model::xvq20s, Region::morvith},
                                                                 {Model::xvq20s, Region::cindral}};
    for (const auto& [model, region] : documents) {
        const auto info = FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(model, region);
        models << (info ? info->model : QStringLiteral("-"));
    }
    return models;
}

// The flag is set by download's completion callback; the result is whether bench.waitFor saw it,
// and nodiscard makes each caller assert on it.
[[nodiscard]] bool runDownload(ServerTestBench& bench, bool force = false) {
    bool finished = false;
    FirmwareDownloadInfo::download(force, [&] { finished = true; });
    return bench.waitFor([&] { return finished; });
}

FirmwareDownloadInfo record(const char* json) {
    auto info = FirmwareDownloadInfo::fromJson(nlohmann::ordered_json::parse(json));
    EXPECT_TRUE(info.has_value());
    // If parsing fails, the EXPECT above already fails the test, and a default record lets the
    // case run on.
    return info.value_or(FirmwareDownloadInfo{});
}
}  // namespace

TEST(FirmwareDownloadInfo, DownloadRunCachesValidDocumentsAndDecidesReachability) {
    struct Case {
        const char* name;
        std::map<QString, LocalHttpServer::Reply> replies;  // unlisted paths answer 404
        QStringList models;
        bool internet;
        bool asksSupportPage;
    };
    // A document that decodes to a JSON object of texts counts as an answer even when its checksum
    // or model is wrong, and then the run is reachable with no support request. Only when no
    // document answers does the support page decide: 200 means reachable, 404 or 503 means not.
    // Each document must also name the model of its own path, so a Morvith document on the common
    // path, or swapped edition documents, cache nothing there.
    const Case cases[] = {
        {"all five valid",
         {{kQ50Path, json(kQ50)},
          {kQ20Path, json(kQ20)},
          {kQ20sPath, json(kQ20s)},
          {kQ20sMvPath, json(kQ20sMv)},
          {kQ20sCnPath, json(kQ20sCn)}},
         {"xv-q50", "xv-q20", "xv-q20s", "xv-q20s-mv", "xv-q20s-cn"},
         true,
         false},
        {"all 404, support page answers",
         {{kSupportPath, status(200)}},
         {"-", "-", "-", "-", "-"},
         true,
         true},
        {"all 404, support page 404", {}, {"-", "-", "-", "-", "-"}, false, true},
        {"all 500, support page 503",
         {{kQ50Path, status(500)},
          {kQ20Path, status(500)},
          {kQ20sPath, status(500)},
          {kQ20sMvPath, status(500)},
          {kQ20sCnPath, status(500)},
          {kSupportPath, status(503)}},
         {"-", "-", "-", "-", "-"},
         false,
         true},
        {"common document naming the Morvith edition",
         {{kQ20sPath, json(kQ20sMv)}, {kQ20sMvPath, json(kQ20sMv)}},
         {"-", "-", "-", "xv-q20s-mv", "-"},
         true,
         false},
        {"edition documents swapped",
         {{kQ20sMvPath, json(kQ20sCn)}, {kQ20sCnPath, json(kQ20sMv)}},
         {"-", "-", "-", "-", "-"},
         true,
         false},
        {"tampered version",
         {{kQ50Path, json(kQ50Tampered)}, {kQ20Path, json(kQ20)}},
         {"-", "xv-q20", "-", "-", "-"},
         true,
         false},
        {"UTF-8 body named JSON",
         {{kQ20Path, json(kQ20NonAscii)}},
         {"-", "xv-q20", "-", "-", "-"},
         true,
         false},
        {"UTF-8 body named text with charset",
         {{kQ20Path, json(kQ20NonAscii, "text/plain; charset=UTF-8")}},
         {"-", "xv-q20", "-", "-", "-"},
         true,
         false},
        {"UTF-8 body named text without charset is read as Latin-1",
         {{kQ20Path, json(kQ20NonAscii, "text/plain")}},
         {"-", "-", "-", "-", "-"},
         true,
         false},
        {"unknown charset does not decode",
         {{kQ20Path, json(kQ20, "application/json; charset=klingon")}},
         {"-", "-", "-", "-", "-"},
         false,
         true},
        {"byte-order mark before the document",
         {{kQ20Path, json("\xEF\xBB\xBF" + kQ20)}},
         {"-", "xv-q20", "-", "-", "-"},
         true,
         false},
        {"HTML instead of JSON",
         {{kQ50Path, json("<html>maintenance</html>", "text/html")}, {kSupportPath, status(200)}},
         {"-", "-", "-", "-", "-"},
         true,
         true},
        {"a number where a text belongs",
         {{kQ50Path, json(R"({"model":"xv-q50","txnxp":215})")}},
         {"-", "-", "-", "-", "-"},
         false,
         true},
        {"a list instead of an object",
         {{kQ50Path, json(R"(["xv-q50"])")}},
         {"-", "-", "-", "-", "-"},
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerTestBench bench;
        for (const auto& [path, reply] : c.replies) bench.server.serve(path, reply);
        // Without a charset a text/plain body is read as Latin-1, so the non-ASCII address no
        // longer matches its checksum; an unknown charset leaves the body undecoded, which counts
        // as no answer.
        ASSERT_TRUE(runDownload(bench));
        EXPECT_EQ(cachedModels(), c.models);
        EXPECT_EQ(FirmwareDownloadInfo::isInternetAvailable(), c.internet);
        // isDownloaded is true after every completed run, even one that cached nothing and judged
        // the network unreachable.
        EXPECT_TRUE(FirmwareDownloadInfo::isDownloaded());
        QStringList expected = kAllDocumentRequests;
        // When the support request is made, it comes after all five document requests.
        if (c.asksSupportPage) expected << "HEAD /support/";
        EXPECT_EQ(bench.server.requestLines(), expected);
    }
}

TEST(FirmwareDownloadInfo, ADocumentNestedTooDeepCountsAsNoAnswerOnASmallStack) {
    for (const NestingCase& c : kNestingCases) {
        SCOPED_TRACE(c.what);
        CannedServerBench bench;
        // Places a value nested c.levels deep ahead of the Q50 document's own fields.
        bench.http->serve(kQ50Path, QByteArray::fromStdString(withNestedValueFirst(kQ50.toStdString(), c.levels)));
        // The replies are answered inside the small-stack call, so the nested document is parsed
        // on that stack.
        runOnStackOf(kWindowsMainThreadStack, [&bench] {
            FirmwareDownloadInfo::download();
            bench.http->answerAll();
        });
        // A firmware document holds texts only, so even a shallow list makes it no answer; what the
        // table shows is that no depth brings the reader down.
        EXPECT_FALSE(FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(Model::xvq50, std::nullopt));
        EXPECT_FALSE(FirmwareDownloadInfo::isInternetAvailable());
    }
}

TEST(FirmwareDownloadInfo, ChecksumMismatchIsLoggedWithoutTheComputedDigest) {
    ServerTestBench bench;
    bench.server.serve(kQ50Path, json(kQ50Tampered));
    LogCapture log;
    ASSERT_TRUE(runDownload(bench));
    EXPECT_TRUE(log.contains("checksum mismatch: model \"xv-q50\""));
    // The digest of the tampered document, computed outside; no digest of any kind reaches the log.
    EXPECT_FALSE(log.contains("80fb0c5e90aa9e644a3896b292fc9ab5"));
    // Checks every captured line for any run of 32 lowercase hex digits, the same shape as the
    // checksum fields in the documents.
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QRegularExpression("[0-9a-f]{32}"))) << line.toStdString();
}

TEST(FirmwareDownloadInfo, ImageAddressIsKeptOnlyWhenItIsAWebAddress) {
    ServerTestBench bench;
    bench.server.serve(kQ50Path, json(kQ50));
    // The Q20 document has a valid checksum but a file: address.
    bench.server.serve(kQ20Path, json(kQ20FileAddress));
    ASSERT_TRUE(runDownload(bench));
    const auto q50 = FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(Model::xvq50, std::nullopt);
    const auto q20 = FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(Model::xvq20, std::nullopt);
    ASSERT_TRUE(q50 && q20);
    EXPECT_EQ(q50->firmware, "https://files.tavrion-companion.example/xvq50.bin");
    // The address is emptied, but the record itself is kept.
    EXPECT_EQ(q20->firmware, "");
    EXPECT_EQ(q20->txnxp.version, "210");  // the versions still tell the user that newer firmware exists
}

TEST(FirmwareDownloadInfo, StalledDocumentTimesOutAndTheRunGoesOn) {
    ServerTestBench bench;
    serveAllValid(bench.server);
    LocalHttpServer::Reply stalled;
    stalled.stall = true;
    bench.server.serve(kQ20Path, stalled);

    bool finished = false;
    FirmwareDownloadInfo::download(false, [&] { finished = true; });
    // Documents are fetched one at a time: the Q50 request and then the stalled Q20 request make
    // two, and no third request goes out while the second is pending.
    ASSERT_TRUE(bench.waitForRequests(2));
    // At 4999 ms on the test clock the stall has not timed out, so no further request appears in
    // 200 ms of real waiting; one more millisecond reaches 5000 ms and the run moves on.
    bench.clock->advance(4999ms);
    EXPECT_FALSE(bench.waitFor([&] { return bench.server.requests().size() > 2; }, 200ms));
    bench.clock->advance(1ms);
    ASSERT_TRUE(bench.waitFor([&] { return finished; }));
    // Only the stalled document has no entry; the other four answered, so the run counts as
    // reachable.
    EXPECT_EQ(cachedModels(), (QStringList{"xv-q50", "-", "xv-q20s", "xv-q20s-mv", "xv-q20s-cn"}));
    EXPECT_TRUE(FirmwareDownloadInfo::isInternetAvailable());
}

TEST(FirmwareDownloadInfo, StalledSupportPageTimesOutAsUnreachable) {
    ServerTestBench bench;
    LocalHttpServer::Reply stalled;
    stalled.stall = true;
    bench.server.serve(kSupportPath, stalled);
    bool finished = false;
    FirmwareDownloadInfo::download(false, [&] { finished = true; });
    // Five document requests that get 404, plus the HEAD to the support page, make six; the run
    // stays unfinished while that HEAD stalls.
    ASSERT_TRUE(bench.waitForRequests(6));
    EXPECT_FALSE(finished);
    // Five seconds on the test clock time out the probe, and the timed-out probe counts as
    // unreachable.
    bench.clock->advance(5s);
    ASSERT_TRUE(bench.waitFor([&] { return finished; }));
    EXPECT_FALSE(FirmwareDownloadInfo::isInternetAvailable());
    EXPECT_TRUE(FirmwareDownloadInfo::isDownloaded());
}

TEST(FirmwareDownloadInfo, SecondRunOnlyWhenForcedAndFailedDocumentsKeepTheirEntries) {
    ServerTestBench bench;
    serveAllValid(bench.server);
    ASSERT_TRUE(runDownload(bench));
    EXPECT_TRUE(FirmwareDownloadInfo::isInternetAvailable());
    // Cleared so the next run's request log starts empty.
    bench.server.clearRequests();

    ASSERT_TRUE(runDownload(bench));
    // An unforced run after a completed one still completes but sends no request.
    EXPECT_TRUE(bench.server.requestLines().isEmpty());

    // Forced: the Q50 document is gone (entry kept), the Q20 one is tampered (entry cleared), and with
    // no document answering the support page decides, here: unreachable.
    bench.server.clear();
    ASSERT_TRUE(runDownload(bench, true));
    EXPECT_FALSE(FirmwareDownloadInfo::isInternetAvailable());
    EXPECT_EQ(cachedModels(), (QStringList{"xv-q50", "xv-q20", "xv-q20s", "xv-q20s-mv", "xv-q20s-cn"}));

    // The Q20 path now serves the tampered Q50 document, which answers but fails its checks. The
    // Q20 entry is cleared, the other four stay, and the answer makes the run reachable.
    bench.server.serve(kQ20Path, json(kQ50Tampered));
    ASSERT_TRUE(runDownload(bench, true));
    EXPECT_TRUE(FirmwareDownloadInfo::isInternetAvailable());
    EXPECT_EQ(cachedModels(), (QStringList{"xv-q50", "-", "xv-q20s", "xv-q20s-mv", "xv-q20s-cn"}));
}

TEST(FirmwareDownloadInfo, EntryForModelAndEdition) {
    ServerTestBench bench;
    serveAllValid(bench.server);
    ASSERT_TRUE(runDownload(bench));
    struct Case {
        Model model;
        std::optional<Region> region;
        const char* expected;
    };
    // The region is ignored for Q20 and Q50. A Q20S lookup needs one: without a region it finds
    // nothing, and each region picks its own document.
    const Case cases[] = {
        {Model::xvq20, std::nullopt, "xv-q20"},
        {Model::xvq20, Region::cindral, "xv-q20"},
        {Model::xvq50, Region::morvith, "xv-q50"},
        {Model::xvq20s, Region::common, "xv-q20s"},
        {Model::xvq20s, Region::morvith, "xv-q20s-mv"},
        {Model::xvq20s, Region::cindral, "xv-q20s-cn"},
        {Model::xvq20s, std::nullopt, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((enumText(c.model) + " " + (c.region ? enumText(*c.region) : QStringLiteral("none")))
                         .toStdString());
        const auto info = FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(c.model, c.region);
        EXPECT_EQ(info ? info->model : QStringLiteral("-"), c.expected);
    }
}

TEST(FirmwareDownloadInfo, ForcedUpdateFlagsOfNeckSpeakerComeFromTheQ50Document) {
    ServerTestBench bench;
    serveAllValid(bench.server);
    ASSERT_TRUE(runDownload(bench));
    // Sets one flag in each of three entries; the cases show which entry each lookup reads.
    FirmwareDownloadInfo::setUpdateForceFlag(Model::xvq50, std::nullopt, TargetType::rxmcu, true);
    FirmwareDownloadInfo::setUpdateForceFlag(Model::xvq20s, Region::morvith, TargetType::txdsp, true);
    FirmwareDownloadInfo::setUpdateForceFlag(Model::xvq20, std::nullopt, TargetType::rxskyworks, true);
    struct Case {
        Model model;
        std::optional<Region> region;
        TargetType target;
        bool forced;
    };
    // For every model, rxmcu is read from the Q50 entry. For Q20S, txdsp follows the edition's own
    // entry, so the Morvith flag reaches neither the common edition nor a lookup without a region.
    const Case cases[] = {
        {Model::xvq20, std::nullopt, TargetType::rxmcu, true},  // read from the Q50 document
        {Model::xvq20s, Region::cindral, TargetType::rxmcu, true},
        {Model::xvq20, std::nullopt, TargetType::rxskyworks, false},  // its own flag is never read
        {Model::xvq20s, Region::morvith, TargetType::txdsp, true},
        {Model::xvq20s, Region::common, TargetType::txdsp, false},
        {Model::xvq20s, std::nullopt, TargetType::txdsp, false},
        {Model::xvq50, std::nullopt, TargetType::txnxp, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((enumText(c.model) + " " + enumText(c.target)).toStdString());
        EXPECT_EQ(FirmwareDownloadInfo::getUpdateForceFlag(c.model, c.region, c.target), c.forced);
    }
    // Without any document nothing is forced, even where a flag was asked for.
    ServerTestBench empty;
    FirmwareDownloadInfo::setUpdateForceFlag(Model::xvq50, std::nullopt, TargetType::rxmcu, true);
    EXPECT_FALSE(FirmwareDownloadInfo::getUpdateForceFlag(Model::xvq50, std::nullopt, TargetType::rxmcu));
}

TEST(FirmwareDownloadInfo, VersionTextsWriteGapsAsPlaceholders) {
    struct Case {
        const char* json;
        const char* transmitter;
        const char* neckspeaker;
    };
    // The transmitter text joins txnxp, txdsp, txskyworks, txhdmi and txbluetooth with "-". The
    // neckspeaker text joins rxmcu, rxintelligo and rxskyworks. A missing txhdmi or rxintelligo
    // becomes eight x's, and any other missing version becomes three.
    const Case cases[] = {
        {R"({"txnxp":"215","txdsp":"310","txskyworks":"120","txhdmi":"20240101","txbluetooth":"105",
             "rxmcu":"230","rxintelligo":"20240202","rxskyworks":"140"})",
         "215-310-120-20240101-105", "230-20240202-140"},
        {R"({"txnxp":"215","txdsp":"310","txskyworks":"120","txbluetooth":"105"})",
         "215-310-120-xxxxxxxx-105", "xxx-xxxxxxxx-xxx"},
        {R"({})", "xxx-xxx-xxx-xxxxxxxx-xxx", "xxx-xxxxxxxx-xxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const FirmwareDownloadInfo info = record(c.json);
        EXPECT_EQ(info.transmitterVersion(), c.transmitter);
        EXPECT_EQ(info.neckspeakerVersion(), c.neckspeaker);
    }
}

TEST(FirmwareDownloadInfo, ControllerVersionThatMayBeUpdated) {
    // Only exactly three ASCII digits can pass. Among the first digits tried, 2, 5 and 9 pass
    // while 0, 1, 3 and 4 fail. Two or four digits, an empty text, a letter or a leading space all
    // fail.
    const std::pair<const char*, bool> cases[] = {
        {"205", true},  {"999", true}, {"599", true},   {"105", false}, {"005", false}, {"305", false},
        {"405", false}, {"20", false}, {"2050", false}, {"", false},    {"2a5", false}, {" 205", false},
    };
    for (const auto& [version, valid] : cases) {
        SCOPED_TRACE(version);
        EXPECT_EQ(FirmwareDownloadInfo::isValidNxpVersion(version), valid);
    }
}

TEST(FirmwareDownloadInfo, NewerTransmitterFirmware) {
    // The server's txhdmi is empty, so the HDMI chip never counts as newer here unless forced.
    const FirmwareDownloadInfo server =
        record(R"({"txnxp":"215","txskyworks":"120","txdsp":"310","txhdmi":"","txbluetooth":"105"})");
    struct Case {
        const char* name;
        TransmitterVersions current;
        std::optional<TargetType> forced;
        bool newer;
    };
    // TransmitterVersions holds txnxp, txskyworks, txdsp, txhdmi and txbluetooth in that order.
    // Three-digit versions compare as decimal numbers: 120 beats 99, although text order would put
    // "99" first. An empty or non-numeric current version never counts as older. A 1xx controller
    // is never offered an update, but the other chips still are. A force flag makes an equal
    // version count as newer, except the controller flag when the controller fails
    // isValidNxpVersion.
    const Case cases[] = {
        {"all equal", {"215", "120", "310", "20240101", "105"}, std::nullopt, false},
        {"controller older", {"205", "120", "310", "20240101", "105"}, std::nullopt, true},
        {"controller newer than the server", {"216", "120", "310", "", "105"}, std::nullopt, false},
        {"controller on the 1xx line is never offered",
         {"105", "120", "310", "", "105"},
         std::nullopt,
         false},
        {"1xx controller, the radio chip still counts", {"105", "119", "310", "", "105"}, std::nullopt, true},
        {"sound processor older", {"215", "120", "309", "", "105"}, std::nullopt, true},
        {"Bluetooth chip older", {"215", "120", "310", "", "104"}, std::nullopt, true},
        {"empty server HDMI version never newer", {"215", "120", "310", "1", "105"}, std::nullopt, false},
        {"empty current version never older", {"", "", "", "", ""}, std::nullopt, false},
        {"decimal comparison, not text", {"215", "99", "310", "", "105"}, std::nullopt, true},
        {"forced HDMI chip", {"215", "120", "310", "", "105"}, TargetType::txhdmi, true},
        {"forced controller", {"215", "120", "310", "", "105"}, TargetType::txnxp, true},
        {"forced controller ignored for an invalid controller",
         {"415", "120", "310", "", "105"},
         TargetType::txnxp,
         false},
        {"not a number is not older", {"215", "12x", "310", "", "105"}, std::nullopt, false},
        {"three digits stay decimal", {"215", "12A", "310", "", "105"}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // server is const, so withForceUpdate yields a separate record and later cases still see
        // it unforced.
        const FirmwareDownloadInfo info = c.forced ? server.withForceUpdate(*c.forced, true) : server;
        EXPECT_EQ(info.isTransmitterNewFirmwareAvailable(c.current), c.newer);
    }
}

TEST(FirmwareDownloadInfo, EightDigitVersionsCompareAsHexadecimal) {
    struct Case {
        const char* server;
        const char* device;
        bool newer;
    };
    // Eight-character versions are read as hexadecimal in either letter case: 0x10380000 is above
    // 0x1037A000, which a decimal reading could not parse at all. A text with a non-hexadecimal
    // letter is neither newer nor older.
    const Case cases[] = {
        {"1037A000", "10379FFF", true},   // letters on both sides
        {"10380000", "1037A000", true},   // a decimal reading refuses the device's version
        {"1037A000", "10380000", false},  // ... and would call this one older
        {"1037a000", "1037A000", false},  // either case
        {"10379037", "10379036", true},   // digits only: the decimal outcome
        {"1037G000", "10370000", false},  // not hexadecimal: neither newer nor older
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.server) + " over " + c.device);
        FirmwareDownloadInfo server;
        // The same server value goes into txhdmi and rxintelligo, and the device value into the
        // matching slot of each list, so one case checks both products.
        server.txhdmi = {QString::fromLatin1(c.server)};
        server.rxintelligo = {QString::fromLatin1(c.server)};
        EXPECT_EQ(server.isTransmitterNewFirmwareAvailable({"", "", "", QString::fromLatin1(c.device), ""}), c.newer);
        EXPECT_EQ(server.isNeckspeakerNewFirmwareAvailable({"", "", QString::fromLatin1(c.device)}), c.newer);
    }
}

TEST(FirmwareDownloadInfo, NewerNeckspeakerFirmware) {
    const FirmwareDownloadInfo server =
        record(R"({"rxmcu":"230","rxskyworks":"140","rxintelligo":"20240202"})");
    struct Case {
        const char* name;
        NeckspeakerVersions current;
        std::optional<TargetType> forced;
        bool newer;
    };
    // NeckspeakerVersions holds rxmcu, rxskyworks and rxintelligo. The transmitter's controller
    // rule does not apply to rxmcu, so 105 counts as older than 230.
    const Case cases[] = {
        {"all equal", {"230", "140", "20240202"}, std::nullopt, false},
        {"controller older, no three-digit rule", {"105", "140", "20240202"}, std::nullopt, true},
        {"radio chip older", {"230", "139", "20240202"}, std::nullopt, true},
        {"sound processor older", {"230", "140", "20240201"}, std::nullopt, true},
        {"all newer", {"231", "141", "20240203"}, std::nullopt, false},
        {"empty current", {"", "", ""}, std::nullopt, false},
        {"forced sound processor", {"230", "140", "20240202"}, TargetType::rxintelligo, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FirmwareDownloadInfo info = c.forced ? server.withForceUpdate(*c.forced, true) : server;
        EXPECT_EQ(info.isNeckspeakerNewFirmwareAvailable(c.current), c.newer);
    }
}

TEST(FirmwareDownloadInfo, TextFormForTheLog) {
    const FirmwareDownloadInfo info = record(R"({"txnxp":"215","txskyworks":"120","txdsp":"310","txhdmi":"7",
        "txbluetooth":"105","rxmcu":"230","rxskyworks":"140","rxintelligo":"9","firmware":"https://x.example/a.bin"})");
    // Labels come in a fixed order, one per line, with the address last and no trailing newline.
    EXPECT_EQ(
        info.toString(),
        "TX NXP Version: 215\nTX SkyWorks Version: 120\nTX DSP Version: 310\nTX HDMI Version: 7\n"
        "TX Bluetooth Version: 105\nRX MCU Version: 230\nRX SkyWorks Version: 140\nRX Intelligo Version: 9\n"
        "Download URL: https://x.example/a.bin");
}

TEST(AppConfig, DocumentAddressesFollowTheTestServerSwitch) {
    ServerTestBench bench;
    AppConfig::setTestServerPort(AppConfig::kTestServerPort);
    const std::pair<QString (*)(), const char*> getters[] = {
        {&AppConfig::xvq50FirmwareDownloadInfoUrl, "/xvq50_version.json"},
        {&AppConfig::xvq20FirmwareDownloadInfoUrl, "/xvq20_version.json"},
        {&AppConfig::xvq20sFirmwareDownloadInfoUrl, "/xvq20s_version.json"},
        {&AppConfig::xvq20smvFirmwareDownloadInfoUrl, "/xvq20smv_version.json"},
        {&AppConfig::xvq20scnFirmwareDownloadInfoUrl, "/xvq20scn_version.json"},
        {&AppConfig::zebPushNotifyUrl, "/zeb_push_notify.json"},
        {&AppConfig::appWindowsVersionInfoUrl, "/zeb_windows_version.json"},
    };
    for (const bool testServer : {true, false}) {
        // Switching the mode after the port is set moves every address at once, as the loop checks
        // for both modes.
        AppSettingsRepository::instance().setTestServerMode(testServer);
        const QString base =
            testServer ? QStringLiteral("http://127.0.0.1:8081") : AppConfig::productionServerUrl();
        EXPECT_EQ(AppConfig::currentFirmwareDownloadServerUrl(), base);
        for (const auto& [getter, path] : getters) {
            SCOPED_TRACE(path);
            EXPECT_EQ(getter(), base + path);
        }
    }
    EXPECT_TRUE(AppConfig::productionServerUrl().startsWith("https://"));
}

TEST(AppConfig, ProductionBaseWhileTheSettingsStoreIsClosed) {
    // With only an application context and no opened settings store, the base falls back to the
    // production server.
    AppContext context;
    EXPECT_EQ(AppConfig::currentFirmwareDownloadServerUrl(), AppConfig::productionServerUrl());
    EXPECT_EQ(AppConfig::zebPushNotifyUrl(), AppConfig::productionServerUrl() + "/zeb_push_notify.json");
}
