/*
 * Tests the device-log checks. Each detect function reads a whole log as one text and yields a
 * result that is true, false or unknown (nullopt). Several checks also take an earlier check's
 * result, and these tests feed them fixed passing results. Table cases go through expectEach,
 * which joins the lines with newlines and compares results as printed text. The hot-plug burst
 * counter is also compared with a reference count on random lists.
 */
#include "diagnostic/device_log_parsers.h"
#include "device_log_reference.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using device_log::Seconds;

// Unknown is nullopt: the log gave no ground for a judgement either way.
const CheckResult kUnknown = std::nullopt;
// Passing results of earlier checks, given to the checks that depend on them.
const HdmiTxStatusResult kTxOk{true};
const HdmiDeviceTopologyStatusResult kTopologyOk{true};
const CecLogicalAddressStatusResult kLogicalOk{true};
const TvHdmiLinkageStatusResult kLinkageOk{true};

QString lines(const QStringList& list) {
    return list.join(u'\n');
}

// The stamp is pasted in front unchanged, so cases can supply malformed or blank-led stamps.
QString hotPlug(const QString& stamp) {
    return stamp + QStringLiteral(" <ADV7671A_EVENT_FLAG__TX_HPD(1)");
}

// The recorded start marker; the output check measures hot-plug times from it.
const QString kStart = QStringLiteral("00:00 STT: BYTE (0:4096)");
const QString kBoot = QStringLiteral("00:00 BOOT STAT SUCCESS");
const QString kDiscovery = QStringLiteral("00:03 <ADV_CEC_EVENT_FLAG__LOG_ADDRESS_AUTO_DISC_COMP");

// ret defaults to "0". The topology cases show that answers with any other ret, such as "-1" or
// "5", are ignored.
QString physicalAnswer(const QString& value, const QString& ret = QStringLiteral("0")) {
    return QStringLiteral("00:03 adv7671a_cec_physical_address_query() ret: %1, val: %2").arg(ret, value);
}

// Prints the three states distinctly, so a failed EXPECT_EQ shows which one was produced.
std::string show(const CheckResult& r) {
    return r ? (*r ? "true" : "false") : "unknown";
}

// One log and the result of the check it depends on (nothing for the checks that stand alone).
struct NoInput {};
// Input is the earlier check's result passed straight to the parser, or NoInput for the checks
// that stand alone.
template <class Input>
struct Case {
    const char* name;
    QStringList log;
    Input input;
    CheckResult ok;
};

// parse adapts each detect function to a common (text, input) shape; only the ok field of its
// result is compared.
template <class Input, class Parse>
void expectEach(std::initializer_list<Case<Input>> cases, Parse parse) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(parse(lines(c.log), c.input).ok), show(c.ok));
    }
}

}  // namespace

// An empty log gives unknown for every check that needs log evidence. The hot-plug check passes
// with no events, and the format check passes because ARC is given as up.
TEST(DeviceLogParsers, AnEmptyLogLeavesEveryCheckUnknownButTheHotPlugOne) {
    const QString empty;
    EXPECT_EQ(detectHdmiTxStatus(empty).ok, kUnknown);
    EXPECT_EQ(detectHdmiRxStatus(empty).ok, kUnknown);
    EXPECT_EQ(detectHdmiDeviceTopologyStatus(empty, kTxOk).ok, kUnknown);
    EXPECT_EQ(detectCecLogicalAddressStatus(empty, kTopologyOk).ok, kUnknown);
    EXPECT_EQ(detectHpdSequenceDetection(empty, kLogicalOk).ok, true);
    EXPECT_EQ(detectTvHdmiLinkageStatus(empty, kTxOk).ok, kUnknown);
    // A default-constructed ARC result is what the ARC check gives when it cannot judge, as its
    // "nothing" case also shows.
    EXPECT_EQ(detectArcConnectionStatus(empty, kLogicalOk, kLinkageOk), ArcConnectionStatusResult{});
    EXPECT_EQ(detectArcPcmStatus(empty, ArcConnectionStatusResult{true, {}}).ok, true)
        << "the format check reads only the ARC result and the text";
    EXPECT_EQ(detectTvTheaterMode(empty), (TvTheaterModeStatusResult{kUnknown, false}));
}

// With a start marker, the earliest valid hot-plug stamp must be under 16 s (15 passes, 16 fails).
// Without a marker any hot-plug passes, and with neither the result is unknown. A valid stamp has
// at least two minute digits and seconds below 60 and may follow blanks. A minute count too large
// to hold makes the stamp late instead of wrapping to a small time.
TEST(DeviceLogParsers, HdmiOutputMustSeeTheTvWithinSixteenSecondsOfARecordedStart) {
    const NoInput x;
    expectEach<NoInput>(
        {
            {"15 s after a start", {kStart, hotPlug("00:15")}, x, true},
            {"16 s after a start", {kStart, hotPlug("00:16")}, x, false},
            {"late without start", {hotPlug("09:59")}, x, true},
            {"earliest decides", {kStart, hotPlug("00:30"), hotPlug("00:05")}, x, true},
            {"seconds of 60 or more are skipped", {kStart, hotPlug("01:75")}, x, false},
            {"start marker anywhere, after the event", {hotPlug("00:20"), "x STT: BYTE (12:7) y"}, x, false},
            {"start marker needs digits", {"STT: BYTE (:1)", hotPlug("00:20")}, x, true},
            {"three-digit minutes", {kStart, "000:10 <ADV7671A_EVENT_FLAG__TX_HPD"}, x, true},
            {"a one-digit minute is no stamp", {kStart, "0:10 <ADV7671A_EVENT_FLAG__TX_HPD"}, x, false},
            {"a stamp after a blank still counts",
             {kStart, "  00:10 <ADV7671A_EVENT_FLAG__TX_HPD\r"},
             x,
             true},
            {"start and no event", {kStart}, x, false},
            {"neither", {"00:01 hello"}, x, kUnknown},
            {"saturated minutes", {kStart, hotPlug("99999999999999999999999999:00")}, x, false},
        },
        [](const QString& text, NoInput) { return detectHdmiTxStatus(text); });
}

// Only the answers 1 and 0 decide, and the last one wins; any other value, or no answer at all,
// leaves the result unknown.
TEST(DeviceLogParsers, HdmiInputFollowsTheLastPlusFiveVoltAnswer) {
    const NoInput x;
    const QString on = QStringLiteral("adv7671a_rx_plus5v_query() val: 1");
    const QString off = QStringLiteral("adv7671a_rx_plus5v_query() val: 0");
    expectEach<NoInput>(
        {
            {"1 then 0", {on, off}, x, false},
            {"0 then 1", {off, on}, x, true},
            {"other value", {"adv7671a_rx_plus5v_query() val: 2"}, x, kUnknown},
            {"none", {"00:00 BOOT STAT SUCCESS"}, x, kUnknown},
        },
        [](const QString& text, NoInput) { return detectHdmiRxStatus(text); });
}

// The first successful answer after a discovery that follows boot must be a single hex digit
// followed by three zeros. Failed answers are skipped, and queries before discovery are ignored.
// With no answer the check passes, and without boot before discovery, or without a passing output
// check, it is unknown.
TEST(DeviceLogParsers, TopologyWantsAnAddressOfTheFormNZeroZeroZeroAfterDiscovery) {
    const HdmiTxStatusResult ok = kTxOk;
    expectEach<HdmiTxStatusResult>(
        {
            {"0x1000", {kBoot, kDiscovery, physicalAnswer("0x1000")}, ok, true},
            {"0xA000", {kBoot, kDiscovery, physicalAnswer("0xA000")}, ok, true},
            {"0x1100", {kBoot, kDiscovery, physicalAnswer("0x1100")}, ok, false},
            {"0x10000", {kBoot, kDiscovery, physicalAnswer("0x10000")}, ok, false},
            {"blanks before the value", {kBoot, kDiscovery, physicalAnswer("   0x2000")}, ok, true},
            {"failed query only", {kBoot, kDiscovery, physicalAnswer("0x1000", "-1")}, ok, kUnknown},
            {"failed then good",
             {kBoot, kDiscovery, physicalAnswer("0", "5"), physicalAnswer("0x3000")},
             ok,
             true},
            {"first answer decides",
             {kBoot, kDiscovery, physicalAnswer("0x1100"), physicalAnswer("0x1000")},
             ok,
             false},
            {"no query at all", {kBoot, kDiscovery}, ok, true},
            {"discovery before boot", {kDiscovery, kBoot, physicalAnswer("0x1000")}, ok, kUnknown},
            {"query before discovery", {kBoot, physicalAnswer("0x1100"), kDiscovery}, ok, true},
            {"no boot", {kDiscovery, physicalAnswer("0x1000")}, ok, kUnknown},
            {"output not seen", {kBoot, kDiscovery}, HdmiTxStatusResult{false}, kUnknown},
            {"output unknown", {kBoot, kDiscovery}, HdmiTxStatusResult{}, kUnknown},
        },
        [](const QString& text, const HdmiTxStatusResult& tx) {
            return detectHdmiDeviceTopologyStatus(text, tx);
        });
}

// The text in the parentheses must be exactly "05": "5" fails even though it is the same number,
// so the value is compared as text. A query without discovery, or after a failed topology check,
// leaves the result unknown.
TEST(DeviceLogParsers, LogicalAddressMustBeTheAudioSystemsZeroFive) {
    const HdmiDeviceTopologyStatusResult ok = kTopologyOk;
    const QString query = QStringLiteral("00:03 adv7671a_cec_logical_address_query(%1)");
    expectEach<HdmiDeviceTopologyStatusResult>(
        {
            {"05", {kBoot, kDiscovery, query.arg("05")}, ok, true},
            {"5", {kBoot, kDiscovery, query.arg("5")}, ok, false},
            {"0E", {kBoot, kDiscovery, query.arg("0E")}, ok, false},
            {"empty parentheses", {kBoot, kDiscovery, "adv7671a_cec_logical_address_query()"}, ok, kUnknown},
            {"no query", {kBoot, kDiscovery}, ok, true},
            {"no discovery", {kBoot, query.arg("05")}, ok, kUnknown},
            {"topology failed",
             {kBoot, kDiscovery, query.arg("05")},
             HdmiDeviceTopologyStatusResult{false},
             kUnknown},
        },
        [](const QString& text, const HdmiDeviceTopologyStatusResult& topology) {
            return detectCecLogicalAddressStatus(text, topology);
        });
}

// Two bursts fail the check, and one or none pass. From the cases: B one second after A forms a
// burst but three seconds does not, and C three or five seconds after B does but zero or seven
// does not. Unlike the output check, this one accepts seconds of 60 or more (01:75 is 60 + 75 =
// 135 s) and skips stamps that start with a blank. A failed logical-address result makes it pass,
// not unknown.
TEST(DeviceLogParsers, TwoHotPlugBurstsFailTheConnectionCheck) {
    const CecLogicalAddressStatusResult ok = kLogicalOk;
    // Each case lists the stamps of its hot-plug lines.
    expectEach<CecLogicalAddressStatusResult>(
        {
            {"10 11 14 30 30 35: two bursts",
             {"00:10", "00:11", "00:14", "00:30", "00:30", "00:35"},
             ok,
             false},
            {"unsorted lines sort first", {"00:35", "00:30", "00:14", "00:10", "00:30", "00:11"}, ok, false},
            {"10 13 14: B too late", {"00:10", "00:13", "00:14"}, ok, true},
            {"10 10 10 17: C gap 0 or 7", {"00:10", "00:10", "00:10", "00:17"}, ok, true},
            {"one burst only", {"00:10", "00:11", "00:14"}, ok, true},
            {"01:75 counts as 135 s", {"02:13", "02:14", "01:75", "03:00", "03:01", "03:02"}, ok, false},
            {"leading blank is not counted",
             {"00:10", "00:11", " 00:14", "00:30", "00:30", "00:35"},
             ok,
             true},
            {"logical address failed",
             {"00:10", "00:11", "00:14", "00:30", "00:30", "00:35"},
             CecLogicalAddressStatusResult{false},
             true},
            {"no events", {}, ok, true},
        },
        [](const QString& stamps, const CecLogicalAddressStatusResult& logical) {
            // The case's log holds only stamps. They arrive here joined by newlines, are split
            // back, and each becomes a hot-plug line after one boot line; an empty list gives no
            // events.
            QStringList log{QStringLiteral("00:00 BOOT STAT SUCCESS")};
            for (const auto& stamp : stamps.split(u'\n', Qt::SkipEmptyParts)) log << hotPlug(stamp);
            return detectHpdSequenceDetection(lines(log), logical);
        });
}

// Fixed seed 29 makes failures reproducible. Lists have 0 to 40 times within 0 to at most 60 s, so
// empty lists and many repeated seconds occur; they are sorted because the counter is given sorted
// times.
TEST(DeviceLogParsers, HotPlugBurstCountEqualsTheNestedLoopsOnRandomLists) {
    std::mt19937 random(29);
    for (int round = 0; round < 4000; ++round) {
        const int n = std::uniform_int_distribution<int>(0, 40)(random);
        const int span = std::uniform_int_distribution<int>(1, 60)(random);
        std::vector<Seconds> times;
        for (int i = 0; i < n; ++i) times.push_back(std::uniform_int_distribution<int>(0, span)(random));
        std::sort(times.begin(), times.end());
        ASSERT_EQ(device_log::countHotPlugBursts(times), device_log_reference::bursts(times))
            << "round " << round;
    }
}

// A dense run of equal stamps must still be judged correctly.
TEST(DeviceLogParsers, AOneSecondStormOfThreeThousandEventsIsJudgedAtOnce) {
    QStringList storm{QStringLiteral("00:00 BOOT STAT SUCCESS")};
    for (int i = 0; i < 3000; ++i) storm << hotPlug("00:07");
    EXPECT_EQ(detectHpdSequenceDetection(lines(storm), kLogicalOk).ok, true) << "one second has no C after B";
    storm << hotPlug("00:08");
    EXPECT_EQ(detectHpdSequenceDetection(lines(storm), kLogicalOk).ok, true)
        << "the second burst needs events after the first burst's C";
    // Events at 8, 9 and 10 s after the first burst's C form the second burst, so the check now
    // fails.
    storm << hotPlug("00:08") << hotPlug("00:09") << hotPlug("00:10");
    EXPECT_EQ(detectHpdSequenceDetection(lines(storm), kLogicalOk).ok, false);
}

// Only a CEC event line after the boot line counts: discovery and physical-address reports are the
// unit's own and do not count. An event on the boot line itself does not count either. No boot, or
// a failed output check, gives unknown.
TEST(DeviceLogParsers, TvLinkageNeedsACecEventFromTheTvAfterBoot) {
    const HdmiTxStatusResult ok = kTxOk;
    const QString report = QStringLiteral("<ADV_CEC_EVENT_FLAG__REPORT_PHYSICAL_ADDRESS");
    const QString standby = QStringLiteral("00:05 <ADV_CEC_EVENT_FLAG__STANDBY");
    expectEach<HdmiTxStatusResult>(
        {
            {"only the unit's own events", {kBoot, kDiscovery, report}, ok, false},
            {"a TV event", {kBoot, kDiscovery, standby}, ok, true},
            {"TV event before boot", {standby, kBoot, kDiscovery}, ok, false},
            {"TV event on the boot line", {kBoot + " <ADV_CEC_EVENT_X"}, ok, false},
            {"no boot", {standby}, ok, kUnknown},
            {"output failed", {kBoot, standby}, HdmiTxStatusResult{false}, kUnknown},
        },
        [](const QString& text, const HdmiTxStatusResult& tx) {
            return detectTvHdmiLinkageStatus(text, tx);
        });
}

// Only end markers after the last start matter. A TV end together with a unit end means the neck
// lost power, and a TV end alone means the TV disconnected. A request or an initiate line without
// a reported start is an initialisation failure. A failed linkage, or an unknown logical address,
// gives the default result.
TEST(DeviceLogParsers, ArcConnectionJudgesTheLastStartAndWhatEndedIt) {
    struct ArcCase {
        const char* name;
        QStringList log;
        CecLogicalAddressStatusResult logical;
        TvHdmiLinkageStatusResult linkage;
        ArcConnectionStatusResult expected;
    };
    const QString start = QStringLiteral("<ADV_CEC_EVENT_FLAG__REP_ARC_INIT");
    const QString unitEnd = QStringLiteral(">ADV_CEC_OP_CODE__TERMINATE_ARC(P)");
    const QString tvEnd = QStringLiteral("<ADV_CEC_EVENT_FLAG__REP_ARC_TERM");
    const QString neckOff = ArcConnectionStatusResult::kNeckPowerOff;
    const QString tvOff = ArcConnectionStatusResult::kTvDisconnected;
    const QString initFail = ArcConnectionStatusResult::kUnknownInitFail;
    const ArcCase cases[] = {
        {"started", {start}, kLogicalOk, kLinkageOk, {true, {}}},
        {"both ends after the last start", {start, tvEnd, unitEnd}, kLogicalOk, kLinkageOk, {false, neckOff}},
        {"TV ended", {start, tvEnd}, kLogicalOk, kLinkageOk, {false, tvOff}},
        {"ends before the last start", {start, unitEnd, tvEnd, start}, kLogicalOk, kLinkageOk, {true, {}}},
        {"requested only", {"<ADV_CEC_EVENT_FLAG__REQ_ARC_INIT"}, kLogicalOk, kLinkageOk, {false, initFail}},
        {"initiated only", {">ADV_CEC_OP_CODE__INITIATE_ARC"}, kLogicalOk, kLinkageOk, {false, initFail}},
        {"nothing", {"hello"}, kLogicalOk, kLinkageOk, {}},
        {"linkage off", {start}, kLogicalOk, TvHdmiLinkageStatusResult{false}, {}},
        {"logical unknown", {start}, CecLogicalAddressStatusResult{}, kLinkageOk, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detectArcConnectionStatus(lines(c.log), c.logical, c.linkage), c.expected);
    }
}

// With ARC up, the OTHER format marker anywhere in the text fails the check, whatever its position
// and whatever else is on its line; PCM passes. With ARC down or unknown, the check is unknown.
TEST(DeviceLogParsers, ArcFormatOtherFailsOnlyWhenArcIsUp) {
    const ArcConnectionStatusResult up{true, {}};
    expectEach<ArcConnectionStatusResult>(
        {
            {"other after the start", {"ARC", "SVID_DIR_FORMAT: OTHER"}, up, false},
            {"other anywhere", {"x SVID_DIR_FORMAT: OTHER y", "ARC"}, up, false},
            {"PCM", {"SVID_DIR_FORMAT: PCM"}, up, true},
            {"ARC down",
             {"SVID_DIR_FORMAT: OTHER"},
             {false, ArcConnectionStatusResult::kTvDisconnected},
             kUnknown},
            {"ARC unknown", {"SVID_DIR_FORMAT: OTHER"}, {}, kUnknown},
        },
        [](const QString& text, const ArcConnectionStatusResult& arc) {
            return detectArcPcmStatus(text, arc);
        });
}

// Going by the expectations, the last readable mode line decides. A value of 0 gives ok true and 1
// gives ok false, and the second field is true only when that line was a query. A request without
// a readable value is skipped, so the earlier query still decides.
TEST(DeviceLogParsers, TheLastSystemAudioModeLineDecidesTheTvMode) {
    struct ModeCase {
        const char* name;
        QStringList log;
        TvTheaterModeStatusResult expected;
    };
    const QString request = QStringLiteral("00:05 >ADV_CEC_OP_CODE__SET_SYSTEM_AUDIO_MODE(P)(%1)");
    const QString query = QStringLiteral("00:06 >adv7671a_cec_sys_audio_mode_query(%1)");
    const ModeCase cases[] = {
        {"request 1 then query 0", {request.arg(1), query.arg(0)}, {true, true}},
        {"query 0 then request 1", {query.arg(0), request.arg(1)}, {false, false}},
        {"request 0", {request.arg(0)}, {true, false}},
        {"unreadable request keeps the query", {query.arg(1), request.arg("x")}, {false, true}},
        {"request line is never read as a query",
         {">ADV_CEC_OP_CODE__SET_SYSTEM_AUDIO_MODE(P) >adv7671a_cec_sys_audio_mode_query(0)"},
         {kUnknown, false}},
        {"none", {"hello"}, {kUnknown, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detectTvTheaterMode(lines(c.log)), c.expected);
    }
}
