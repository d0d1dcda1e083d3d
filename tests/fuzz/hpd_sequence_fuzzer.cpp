// The hot-plug burst check, with the logical-address check taken from the first byte. Up to 200
// hot-plug lines its answer must equal the plain nested loops over times collected independently.
#include "../support/device_log_reference.h"
#include "device_log_fuzz_input.h"
#include "diagnostic/device_log_parsers.h"
#include "fuzz_environment.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr std::size_t kCheckedUpTo = 200;

// The stamp's seconds as the log states them; minutes beyond the parser's cap saturate there.
std::optional<device_log::Seconds> stampOf(QStringView line) {
    static const QRegularExpression stamp(QStringLiteral("^([0-9]{2,}):([0-9]{2})"));
    const auto match = stamp.match(line);
    if (!match.hasMatch()) return std::nullopt;
    QStringView minutes = match.capturedView(1);
    while (minutes.size() > 1 && minutes.front() == u'0') minutes = minutes.sliced(1);
    const device_log::Seconds cap = device_log::kMaxStampMinutes;
    const device_log::Seconds value =
        minutes.size() > 13 ? cap : std::min<device_log::Seconds>(cap, minutes.toLongLong());
    return value * 60 + match.capturedView(2).toInt();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = device_log_fuzz::text(data, size);
    const CecLogicalAddressStatusResult logical{device_log_fuzz::firstCheck(data, size)};
    const HpdSequenceDetectionResult result = detectHpdSequenceDetection(text, logical);
    if (text.isEmpty() || logical.ok != true) {
        if (result.ok != true) device_log_fuzz::fail();
        return 0;
    }
    std::vector<device_log::Seconds> times;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (!line.contains(u"<ADV7671A_EVENT_FLAG__TX_HPD")) continue;
        if (const auto seconds = stampOf(line)) times.push_back(*seconds);
        if (times.size() > kCheckedUpTo) return 0;
    }
    std::sort(times.begin(), times.end());
    if (result.ok != (device_log_reference::bursts(times) < 2)) device_log_fuzz::fail();
    return 0;
}
