/*
 * Tests how the self diagnostic module judges a captured device log. finishCapture hands bytes to
 * the capture notifier, selectSet refreshes the view model with an XV-Q50 set on a chosen
 * selector, _collectDiagnosticStatuses parses the joined log, and evaluateCapture rebuilds
 * _failIdList from those findings and resets _failIndex. failIdListFor is also called directly,
 * with hand-made findings and an HDMI firmware version. codes() and marks() turn lists and
 * findings into short strings so each case fits on one line.
 */
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "services/global_state_manager.h"
#include "view_model/self_diagnostic_capture_notifier.h"
#include "view_model_bench.h"
#include "device_log_fixture.h"
#include "check_mark.h"


#include <gtest/gtest.h>

namespace {

using Id = SelfDiagnosticId;

// An empty fixture fails the test but is still returned, so the case goes on and reports its other
// mismatches.
QByteArray fixture(const char* name) {
    const QByteArray log = deviceLogFixture(name);
    EXPECT_FALSE(log.isEmpty()) << name;
    return log;
}

// The D-codes of a fail list, without the closing `success`: "D03 D02 D10".
std::string codes(const QList<Id>& list) {
    // Ids outside this map fall back to their enumText form.
    static const std::map<Id, const char*> code = {
        {Id::hdmiAvOut, "D01"},      {Id::hdmiAvIn, "D02"},     {Id::hdmiTopology, "D03"},
        {Id::hdmiLogical, "D04"},    {Id::cecComm, "D05"},      {Id::tvHdmiLinkage, "D06"},
        {Id::arcConnection, "D07"},  {Id::arcPcm, "D08"},       {Id::tvTheaterMode, "D09"},
        {Id::audioInputHDMI, "D10"}, {Id::audioInputTV, "D11"}, {Id::recommendFirmwareUpdate, "D12"},
    };
    std::string out;
    for (Id id : list) {
        // The closing success entry is left out of the string.
        if (id == Id::success) continue;
        if (!out.empty()) out += ' ';
        out += code.count(id) ? code.at(id) : enumText(id).toStdString();
    }
    return out;
}

// D01 to D09 as T, F or ? (D09: whether the TV keeps its audio), in that order.
std::string marks(const SelfDiagnosticStatuses& s) {
    return {mark(s.hdmiTx.ok),
            mark(s.hdmiRx.ok),
            mark(s.deviceTopology.ok),
            mark(s.cecLogicalAddress.ok),
            mark(s.hpdSequence.ok),
            mark(s.tvHdmiLinkage.ok),
            mark(s.arcConnection.ok),
            mark(s.arcPcm.ok),
            mark(s.tvTheaterMode.isTvMode)};
}

class SelfDiagnosticEvaluation : public ::testing::Test {
protected:
    ViewModelBench bench;
    SelfDiagnosticModule& module = selfDiagnosticModule();
    SelfDiagnosticCaptureNotifier& capture = selfDiagnosticCaptureProvider();

    // The default HDMI version 10379037 is one that keeps a hot-plug failure as D05 instead of
    // D12.
    void selectSet(Selector selector, AudioChannel channel = AudioChannel::unknown,
                   const QString& txHdmiVersion = QStringLiteral("10379037")) {
        bench.vm.refreshScreen(TavrionModel({.uuid = QStringLiteral("A"),
                                             .model = Model::xvq50,
                                             .selector = selector,
                                             .txHdmiVersion = txHdmiVersion,
                                             .currentAudioChannel = channel}),
                               QString());
    }
    void finishCapture(const QByteArray& bytes) {
        // Reset first so each call starts a new finished capture.
        capture.reset();
        capture.setFinished(bytes, MemoryDiagnosticEndReason::success);
    }
};

}  // namespace

// The findings do not depend on the selector, but the fail list does: HDMI adds D10 and the TV
// adds D11. The order also changes: cables_reversed gives "D03 D02 D10" on HDMI but "D03 D11 D02"
// on the TV.
TEST_F(SelfDiagnosticEvaluation, EachFixtureLogGivesItsFindingsAndFailLists) {
    struct Case {
        const char* log;
        const char* findings;  // D01 .. D09
        bool confirmed;        // D09 came from the chip's answer
        const char* arcReason;
        const char* hdmi;
        const char* tv;
        const char* usb;
    };
    const Case cases[] = {
        {"healthy.log", "TTTTTTTTF", true, "", "D10", "D11", ""},
        {"tv_off.log", "FT??T????", false, "", "D01 D10", "D01 D11", "D01"},
        {"cables_reversed.log", "TFF?TT???", false, "", "D03 D02 D10", "D03 D11 D02", "D03 D02"},
        {"soundbar.log", "TTTFTT???", false, "", "D04 D10", "D04 D11", "D04"},
        {"storm.log", "TTTTFTTTF", true, "", "D05 D10", "D05 D11", "D05"},
        {"cec_off.log", "TTTTTF???", false, "", "D06 D10", "D06 D11", "D06"},
        {"arc_tv_ended.log", "TTTTTTF?F", true, "TV_DISCONNECTED", "D07 D10", "D07 D11", "D07"},
        {"bitstream.log", "TTTTTTTFF", true, "", "D08 D10", "D08 D11", "D08"},
        {"tv_mode.log", "TTTTTTTTT", true, "", "D09 D10", "D09 D11", ""},
        {"leading_nuls.log", "TTTTTTF?F", true, "NECK_POWER_OFF", "D07 D10", "D07 D11", "D07"},
        {"arc_failed.log", "TTTTTTF??", false, "UNKNOWN_INIT_FAIL", "D07 D10", "D07 D11", "D07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        // Clears the joined log so each fixture is judged on its own.
        module._accumulatedLog.clear();
        finishCapture(fixture(c.log));
        const std::pair<Selector, const char*> selectors[] = {
            {Selector::hdmi, c.hdmi}, {Selector::tv, c.tv}, {Selector::usb, c.usb}};
        for (const auto& [selector, expected] : selectors) {
            SCOPED_TRACE(enumName(selector).toStdString());
            selectSet(selector);
            const SelfDiagnosticStatuses statuses = module._collectDiagnosticStatuses();
            EXPECT_EQ(marks(statuses), c.findings);
            EXPECT_EQ(statuses.tvTheaterMode.confirmed, c.confirmed);
            EXPECT_EQ(statuses.arcConnection.reason.value_or(QString()), QLatin1String(c.arcReason));
            // Stops the case if there is no result, since the list checks below would be
            // meaningless.
            ASSERT_TRUE(module.evaluateCapture());
            EXPECT_EQ(codes(module._failIdList), expected);
            EXPECT_EQ(module._failIdList.last(), Id::success);
            EXPECT_EQ(module._failIndex, 0);
        }
        EXPECT_FALSE(module._accumulatedLog.startsWith(QChar(0)))
            << "the capture is cleaned before it is joined";
    }
}

// Failures are listed in a fixed order: D02 comes after D09 and D11 but before D10. USB lists no
// D09. When every finding is unknown, only D05 is listed, because the hot-plug finding is not
// true.
TEST_F(SelfDiagnosticEvaluation, FailuresAreListedInTheirOrderOnceEach) {
    // Findings are given directly: every one failing, every one passing, every one unknown.
    SelfDiagnosticStatuses all;
    all.hdmiTx.ok = false;
    all.deviceTopology.ok = false;
    all.cecLogicalAddress.ok = false;
    all.hpdSequence.ok = false;
    all.tvHdmiLinkage.ok = false;
    all.arcConnection.ok = false;
    all.arcPcm.ok = false;
    all.tvTheaterMode.isTvMode = true;
    all.hdmiRx.ok = false;
    all.soundInput.ok = false;
    SelfDiagnosticStatuses passing;
    passing.hpdSequence.ok = true;
    passing.soundInput.ok = true;
    SelfDiagnosticStatuses unknown;  // every finding unknown, the hot-plug one too
    struct Case {
        const char* name;
        SelfDiagnosticStatuses statuses;
        SelectorFlags flags;
        const char* listed;
    };
    const Case cases[] = {
        {"all fail on tv", all, {false, true}, "D01 D03 D04 D05 D06 D07 D08 D09 D11 D02"},
        {"all fail on hdmi", all, {true, false}, "D01 D03 D04 D05 D06 D07 D08 D09 D02 D10"},
        {"all fail on usb or bluetooth", all, {false, false}, "D01 D03 D04 D05 D06 D07 D08 D02"},
        {"nothing fails", passing, {true, false}, ""},
        {"unknown skips the rows that test for false", unknown, {false, false}, "D05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<Id> list = failIdListFor(c.statuses, c.flags, QStringLiteral("10379037"));
        EXPECT_EQ(codes(list), c.listed);
        EXPECT_EQ(list.count(Id::success), 1);
        EXPECT_EQ(list.last(), Id::success);
    }
}

// The cases fit a hexadecimal reading with 10379037 as the lowest version that keeps D05. 1037A000
// and 110000000 lie above it and abc lies below it. Empty text and text that is not hex, such as
// zz, give D12.
TEST_F(SelfDiagnosticEvaluation, OlderHdmiFirmwareTurnsHotPlugBurstsIntoAFirmwareAdvice) {
    SelfDiagnosticStatuses bursts;
    bursts.hpdSequence.ok = false;
    bursts.soundInput.ok = true;
    const std::pair<const char*, const char*> cases[] = {
        {"10379036", "D12"}, {"10379037", "D05"}, {"1037A000", "D05"}, {"10380000", "D05"},
        {"", "D12"},         {"abc", "D12"},      {"zz", "D12"},       {"110000000", "D05"},
    };
    for (const auto& [version, listed] : cases) {
        SCOPED_TRACE(version);
        EXPECT_EQ(codes(failIdListFor(bursts, {true, false}, QString::fromLatin1(version))), listed);
    }
}

TEST_F(SelfDiagnosticEvaluation, TheWholeOfALongCaptureIsJudged) {
    // The start and boot lines lie in the first 8 KB, the hot-plug and address lines past it.
    QByteArray log = "00:00 STT: BYTE (0:30000)\n00:00 BOOT STAT SUCCESS\n";
    while (log.size() < 12'000) log += "00:01 [SYS] heartbeat ....................................\n";
    log +=
        "00:05 <ADV7671A_EVENT_FLAG__TX_HPD(1)\n"
        "00:06 <ADV_CEC_EVENT_FLAG__LOG_ADDRESS_AUTO_DISC_COMP\n"
        "00:06 adv7671a_cec_physical_address_query() ret: 0, val: 0x1000\n"
        "00:06 adv7671a_cec_logical_address_query(05)\n"
        "00:07 <ADV_CEC_EVENT_FLAG__STANDBY\n";
    while (log.size() < 30'000) log += "00:08 [SYS] heartbeat ....................................\n";
    // Cuts the last heartbeat so the size is exactly 30000.
    log.truncate(30'000);
    selectSet(Selector::hdmi, AudioChannel::two);
    finishCapture(log);
    ASSERT_TRUE(capture.state().truncated) << "the capture's own text view keeps only a part";

    const SelfDiagnosticStatuses statuses = module._collectDiagnosticStatuses();
    EXPECT_EQ(statuses.text.size(), 30'000);
    EXPECT_EQ(marks(statuses), "T?TTTT???");
}

// Collecting again gives the same findings, and an empty capture keeps the earlier log instead of
// clearing it.
TEST_F(SelfDiagnosticEvaluation, JoiningTheSameCaptureAgainJudgesAlike) {
    selectSet(Selector::tv);
    finishCapture(fixture("bitstream.log"));
    const SelfDiagnosticStatuses first = module._collectDiagnosticStatuses();
    EXPECT_EQ(module._collectDiagnosticStatuses(), first);
    finishCapture(QByteArray());
    EXPECT_EQ(module._collectDiagnosticStatuses(), first) << "an empty capture judges the earlier log again";
}

// With the debug display on, a hand-made list is kept and walked from index 0. A list holding only
// success is rebuilt from the log, and with the display off every list is rebuilt; on HDMI, the
// healthy log gives D10.
TEST_F(SelfDiagnosticEvaluation, AHandMadeDebugListIsKeptAndWalkedFromItsStart) {
    selectSet(Selector::hdmi);
    finishCapture(fixture("healthy.log"));
    globalState().diagnosticDebugDisplay = true;
    module._failIdList = {Id::arcPcm, Id::hdmiAvIn, Id::success};
    module._failIndex = 2;
    ASSERT_TRUE(module.evaluateCapture());
    EXPECT_EQ(module._failIdList, (QList<Id>{Id::arcPcm, Id::hdmiAvIn, Id::success}));
    EXPECT_EQ(module._failIndex, 0);

    module._failIdList = {Id::success};
    ASSERT_TRUE(module.evaluateCapture());
    EXPECT_EQ(codes(module._failIdList), "D10") << "a list of success alone is rebuilt from the log";

    globalState().diagnosticDebugDisplay = false;
    module._failIdList = {Id::arcPcm, Id::success};
    ASSERT_TRUE(module.evaluateCapture());
    EXPECT_EQ(codes(module._failIdList), "D10") << "without the debug display every list is rebuilt";
}

// An empty or NUL-only log gives no result, and the list and index stay as they were. Going to the
// output check still succeeds and builds the list, as does a hand-made list under the debug
// display.
TEST_F(SelfDiagnosticEvaluation, AnEmptyLogIsNoResultForTheFailurePages) {
    selectSet(Selector::hdmi);
    finishCapture(QByteArray());
    module._failIdList = {Id::arcPcm, Id::success};
    module._failIndex = 1;
    EXPECT_FALSE(module.evaluateCapture());
    EXPECT_EQ(module._failIdList, (QList<Id>{Id::arcPcm, Id::success})) << "no baseless success list";
    EXPECT_EQ(module._failIndex, 1);

    finishCapture(QByteArray("\0\0\0", 3));
    EXPECT_FALSE(module.evaluateCapture()) << "NUL fill alone is no log either";

    module._routeAfterCapture = QStringLiteral("/home/self_diagnostic/output_check");
    EXPECT_TRUE(module.evaluateCapture()) << "the output check does not read the fail list's findings";
    EXPECT_EQ(codes(module._failIdList), "D10");

    globalState().diagnosticDebugDisplay = true;
    module._routeAfterCapture = QString::fromLatin1(kSelfDiagnosticDetailRoute);
    module._failIdList = {Id::tvTheaterMode, Id::success};
    EXPECT_TRUE(module.evaluateCapture()) << "a hand-made list is walked as usual";
    globalState().diagnosticDebugDisplay = false;
}

// Indexes 0 through size - 1 are valid; any other index shows success.
TEST_F(SelfDiagnosticEvaluation, TheEntryOnShowFallsBackToSuccessOutsideTheList) {
    module._failIdList = {Id::hdmiAvOut, Id::success};
    const std::pair<int, Id> cases[] = {
        {0, Id::hdmiAvOut}, {1, Id::success}, {2, Id::success}, {-1, Id::success}};
    for (const auto& [index, shown] : cases) {
        SCOPED_TRACE(index);
        module._failIndex = index;
        EXPECT_EQ(module._hasValidFailIndex(), index == 0 || index == 1);
        EXPECT_EQ(module._currentFailIdOr(), shown);
    }
    // This is the form codes() falls back to for ids it does not know.
    EXPECT_EQ(enumText(Id::recommendFirmwareUpdate), "SelfDiagnosticId.recommendFirmwareUpdate");
}

// A second notice before captureHandled shows nothing. The first show is preceded by a hide, and
// after captureHandled the notice can show again.
TEST_F(SelfDiagnosticEvaluation, TheAbortNoticeShowsOncePerCapture) {
    RecordingSnackBarHost host;
    module.showCaptureAbortedNotice(&host);
    module.showCaptureAbortedNotice(&host);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(
        host.shown[0].content.text,
        "The transmitter connection could not be confirmed. The diagnostic will be aborted. Please check "
        "the transmitter connection.");
    EXPECT_STREQ(host.calls.front(), "hide");
    module.captureHandled();
    module.showCaptureAbortedNotice(&host);
    EXPECT_EQ(host.shown.size(), 2u);
}
