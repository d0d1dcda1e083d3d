#include "diagnostic/device_log_parsers.h"

#include <QRegularExpression>

#include <algorithm>

using device_log::Seconds;

namespace {

// Markers of the transmitter's log, matched as plain case-sensitive substrings.
constexpr QStringView kTxHotPlug = u"<ADV7671A_EVENT_FLAG__TX_HPD";
constexpr QStringView kBoot = u"BOOT STAT SUCCESS";
constexpr QStringView kDiscovery = u"<ADV_CEC_EVENT_FLAG__LOG_ADDRESS_AUTO_DISC_COMP";
constexpr QStringView kStartMarkerPrefix = u"STT: BYTE (";
constexpr QStringView kRxPlus5vOn = u"adv7671a_rx_plus5v_query() val: 1";
constexpr QStringView kRxPlus5vOff = u"adv7671a_rx_plus5v_query() val: 0";
constexpr QStringView kPhysicalAddressQuery = u"adv7671a_cec_physical_address_query()";
constexpr QStringView kLogicalAddressQuery = u"adv7671a_cec_logical_address_query(";
constexpr QStringView kCecEvent = u"<ADV_CEC_EVENT_";
constexpr QStringView kReportPhysicalAddress = u"<ADV_CEC_EVENT_FLAG__REPORT_PHYSICAL_ADDRESS";
constexpr QStringView kArcStarted = u"<ADV_CEC_EVENT_FLAG__REP_ARC_INIT";
constexpr QStringView kArcEndedByUnit = u">ADV_CEC_OP_CODE__TERMINATE_ARC(P)";
constexpr QStringView kArcEndedByTv = u"<ADV_CEC_EVENT_FLAG__REP_ARC_TERM";
constexpr QStringView kArcRequested = u"<ADV_CEC_EVENT_FLAG__REQ_ARC_INIT";
constexpr QStringView kArcInitiated = u">ADV_CEC_OP_CODE__INITIATE_ARC";
constexpr QStringView kArcFormatOther = u"SVID_DIR_FORMAT: OTHER";
constexpr QStringView kSystemAudioModeRequest = u">ADV_CEC_OP_CODE__SET_SYSTEM_AUDIO_MODE(P)";
constexpr QStringView kSystemAudioModeQuery = u">adv7671a_cec_sys_audio_mode_query";

// The output must see the TV within this many seconds of a start-up that the log recorded.
constexpr Seconds kHotPlugDeadline = 16;
// The audio-system logical address that the unit must hold.
constexpr QStringView kAudioSystemAddress = u"05";

// Patterns are written with [0-9] rather than \d: the log's digits are ASCII, and \d would also take
// digits of other scripts.
const QRegularExpression& physicalAddressAnswer() {
    static const QRegularExpression re(
        QStringLiteral(R"(adv7671a_cec_physical_address_query\(\) ret: 0, val:\s*(0x[0-9A-Fa-f]+))"));
    return re;
}
const QRegularExpression& logicalAddressAnswer() {
    static const QRegularExpression re(QStringLiteral(R"(adv7671a_cec_logical_address_query\(([^)]+)\))"));
    return re;
}
const QRegularExpression& systemAudioModeRequest() {
    static const QRegularExpression re(QStringLiteral(R"(SET_SYSTEM_AUDIO_MODE\(P\)\(([0-9])\))"));
    return re;
}
const QRegularExpression& systemAudioModeQuery() {
    static const QRegularExpression re(QStringLiteral(R"(sys_audio_mode_query\(([0-9])\))"));
    return re;
}

[[nodiscard]] bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// One or more ASCII digits from `at`; the index after them, or `at` when there is none.
[[nodiscard]] qsizetype skipDigits(QStringView line, qsizetype at) {
    while (at < line.size() && isAsciiDigit(line[at])) ++at;
    return at;
}

// The start marker "STT: BYTE (<digits>:<digits>)" anywhere in the line.
[[nodiscard]] bool isStartMarker(QStringView line) {
    for (qsizetype at = line.indexOf(kStartMarkerPrefix); at >= 0;
         at = line.indexOf(kStartMarkerPrefix, at + 1)) {
        const qsizetype first = at + kStartMarkerPrefix.size();
        const qsizetype colon = skipDigits(line, first);
        if (colon == first || colon >= line.size() || line[colon] != u':') continue;
        const qsizetype close = skipDigits(line, colon + 1);
        if (close == colon + 1 || close >= line.size() || line[close] != u')') continue;
        return true;
    }
    return false;
}

// The unit's CEC addresses are read only after start-up: the log first shows the boot line, then the
// end of the logical-address discovery, and only the lines after that answer for the present start.
class AfterDiscovery {
public:
    // Whether `line` lies past the discovery line; the boot and discovery lines themselves do not.
    bool accept(QStringView line) {
        switch (phase_) {
            case Phase::beforeBoot:
                if (line.contains(kBoot)) phase_ = Phase::beforeDiscovery;
                return false;
            case Phase::beforeDiscovery:
                if (line.contains(kDiscovery)) phase_ = Phase::afterDiscovery;
                return false;
            case Phase::afterDiscovery:
                return true;
        }
        return false;
    }
    [[nodiscard]] bool reached() const { return phase_ == Phase::afterDiscovery; }

private:
    enum class Phase { beforeBoot, beforeDiscovery, afterDiscovery };
    Phase phase_ = Phase::beforeBoot;
};

// Walks the lines after discovery for the first answer to a query; `decide` gives the answer of a line
// (none when the line holds none). Without an answer: true when discovery was reached and the query
// never appeared, unknown when it did not come that far or only unreadable queries appeared.
template <class Decide>
CheckResult firstAnswerAfterDiscovery(QStringView text, QStringView query, Decide decide) {
    AfterDiscovery phases;
    bool queried = false;
    for (QStringView raw : device_log::splitLines(text)) {
        const QStringView line = raw.trimmed();
        if (!phases.accept(line) || !line.contains(query)) continue;
        queried = true;
        if (const CheckResult answer = decide(line)) return answer;
    }
    if (phases.reached() && !queried) return true;
    return std::nullopt;
}

[[nodiscard]] bool isNAddressZeroZeroZero(QStringView hex) {
    // "0x" followed by one hexadecimal digit and "000": a physical address n.0.0.0.
    return hex.size() == 6 && hex.endsWith(u"000");
}

}  // namespace

HdmiTxStatusResult detectHdmiTxStatus(QStringView text) {
    bool started = false;
    std::optional<Seconds> earliest;
    for (QStringView raw : device_log::splitLines(text)) {
        const QStringView line = raw.trimmed();
        if (!started && isStartMarker(line)) started = true;
        if (!line.contains(kTxHotPlug)) continue;
        const auto stamp = device_log::leadingStamp(line);
        if (!stamp || stamp->seconds > 59) continue;
        earliest = std::min(earliest.value_or(stamp->total()), stamp->total());
    }
    if (earliest) return {!started || *earliest < kHotPlugDeadline};
    if (started) return {false};
    return {};
}

HdmiRxStatusResult detectHdmiRxStatus(QStringView text) {
    HdmiRxStatusResult result;
    for (QStringView raw : device_log::splitLines(text)) {
        const QStringView line = raw.trimmed();
        if (line.contains(kRxPlus5vOn))
            result.ok = true;
        else if (line.contains(kRxPlus5vOff))
            result.ok = false;
    }
    return result;
}

HdmiDeviceTopologyStatusResult detectHdmiDeviceTopologyStatus(QStringView text,
                                                              const HdmiTxStatusResult& hdmiTx) {
    if (hdmiTx.ok != true || text.isEmpty()) return {};
    return {firstAnswerAfterDiscovery(text, kPhysicalAddressQuery, [](QStringView line) -> CheckResult {
        const auto match = physicalAddressAnswer().match(line);
        if (!match.hasMatch()) return std::nullopt;
        return isNAddressZeroZeroZero(match.capturedView(1));
    })};
}

CecLogicalAddressStatusResult detectCecLogicalAddressStatus(QStringView text,
                                                            const HdmiDeviceTopologyStatusResult& topology) {
    if (topology.ok != true || text.isEmpty()) return {};
    return {firstAnswerAfterDiscovery(text, kLogicalAddressQuery, [](QStringView line) -> CheckResult {
        const auto match = logicalAddressAnswer().match(line);
        if (!match.hasMatch()) return std::nullopt;
        return match.capturedView(1) == kAudioSystemAddress;
    })};
}

HpdSequenceDetectionResult detectHpdSequenceDetection(QStringView text,
                                                      const CecLogicalAddressStatusResult& logicalAddress) {
    if (text.isEmpty() || logicalAddress.ok != true) return {true};
    // This check reads the lines as they are: a line indented before its stamp does not count.
    std::vector<Seconds> times;
    for (QStringView line : device_log::splitLines(text)) {
        if (!line.contains(kTxHotPlug)) continue;
        if (const auto stamp = device_log::leadingStamp(line)) times.push_back(stamp->total());
    }
    std::sort(times.begin(), times.end());
    return {device_log::countHotPlugBursts(times) < 2};
}

TvHdmiLinkageStatusResult detectTvHdmiLinkageStatus(QStringView text, const HdmiTxStatusResult& hdmiTx) {
    if (hdmiTx.ok != true || text.isEmpty()) return {};
    bool booted = false;
    for (QStringView raw : device_log::splitLines(text)) {
        const QStringView line = raw.trimmed();
        if (!booted) {
            booted = line.contains(kBoot);
            continue;
        }
        // The unit's own discovery and address reports come without the TV; any other event is the TV.
        if (line.contains(kCecEvent) && !line.contains(kDiscovery) && !line.contains(kReportPhysicalAddress))
            return {true};
    }
    if (!booted) return {};
    return {false};
}

ArcConnectionStatusResult detectArcConnectionStatus(QStringView text,
                                                    const CecLogicalAddressStatusResult& logicalAddress,
                                                    const TvHdmiLinkageStatusResult& tvHdmiLinkage) {
    if (text.isEmpty() || logicalAddress.ok != true || tvHdmiLinkage.ok != true) return {};
    qsizetype lastStart = -1;
    qsizetype lastEndedByUnit = -1;
    qsizetype lastEndedByTv = -1;
    bool attempted = false;
    qsizetype number = 0;
    for (QStringView raw : device_log::splitLines(text)) {
        const QStringView line = raw.trimmed();
        if (line.contains(kArcStarted)) lastStart = number;
        if (line.contains(kArcEndedByUnit)) lastEndedByUnit = number;
        if (line.contains(kArcEndedByTv)) lastEndedByTv = number;
        if (line.contains(kArcRequested) || line.contains(kArcInitiated)) attempted = true;
        ++number;
    }
    if (lastStart >= 0) {
        if (lastEndedByUnit > lastStart)
            return {false, QString::fromLatin1(ArcConnectionStatusResult::kNeckPowerOff)};
        if (lastEndedByTv > lastStart)
            return {false, QString::fromLatin1(ArcConnectionStatusResult::kTvDisconnected)};
        return {true, std::nullopt};
    }
    if (attempted) return {false, QString::fromLatin1(ArcConnectionStatusResult::kUnknownInitFail)};
    return {};
}

ArcPcmStatusResult detectArcPcmStatus(QStringView text, const ArcConnectionStatusResult& arcConnection) {
    if (arcConnection.ok != true) return {};
    return {!text.contains(kArcFormatOther)};
}

TvTheaterModeStatusResult detectTvTheaterMode(QStringView text) {
    TvTheaterModeStatusResult result;
    for (QStringView raw : device_log::splitLines(text)) {
        const QStringView line = raw.trimmed();
        if (line.contains(kSystemAudioModeRequest)) {
            const auto match = systemAudioModeRequest().match(line);
            if (match.hasMatch()) result = {match.capturedView(1) == u"0", false};
        } else if (line.contains(kSystemAudioModeQuery)) {
            const auto match = systemAudioModeQuery().match(line);
            if (match.hasMatch()) result = {match.capturedView(1) == u"0", true};
        }
    }
    return result;
}

namespace device_log {

int countHotPlugBursts(const std::vector<Seconds>& times) {
    constexpr int kEnough = 2;
    constexpr Seconds kSecondWithin = 2;
    constexpr Seconds kThirdWithin = 6;
    const auto begin = times.begin();
    const auto end = times.end();
    const std::size_t n = times.size();
    int bursts = 0;
    std::size_t a = 0;
    while (n >= 3 && a < n - 2 && bursts < kEnough) {
        // B is any later event within 2 s of A. Events at one time answer alike, so each of the (at most
        // three) times B can take is tried once, at its first event after A; C is then the first event
        // later than B. This keeps a storm of events in one second from costing n cubed.
        std::optional<std::size_t> next;
        for (Seconds b = times[a]; b <= times[a] + kSecondWithin && !next; ++b) {
            const auto second = std::lower_bound(begin + static_cast<std::ptrdiff_t>(a) + 1, end - 1, b);
            if (second == end - 1 || *second != b) continue;
            const auto third = std::upper_bound(second, end, b);
            if (third != end && *third - b <= kThirdWithin)
                next = static_cast<std::size_t>(third - begin) + 1;
        }
        if (next) {
            ++bursts;
            a = *next;
        } else {
            ++a;
        }
    }
    return bursts;
}

}  // namespace device_log
