/*
 * Splits transmitter log text at LF and reads a minutes:seconds stamp at the very start of a line.
 */
#include "diagnostic/device_log_lines.h"

namespace device_log {
namespace {

[[nodiscard]] bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

QList<QStringView> splitLines(QStringView text) {
    return text.split(u'\n');
}

std::optional<Stamp> leadingStamp(QStringView line) {
    qsizetype at = 0;
    Seconds minutes = 0;
    while (at < line.size() && isAsciiDigit(line[at])) {
        // "123:45" accumulates minutes 1, 12, 123. The cap keeps minutes at 10^12 at most, so the
        // next times-ten step cannot overflow int64.
        minutes = std::min(kMaxStampMinutes, minutes * 10 + (line[at].unicode() - u'0'));
        ++at;
    }
    // At least two minute digits, then a colon and two more characters: "12:0" (size 4, at 2)
    // fails because 4 >= 4.
    if (at < 2 || at + 2 >= line.size() || line[at] != u':') return std::nullopt;
    if (!isAsciiDigit(line[at + 1]) || !isAsciiDigit(line[at + 2])) return std::nullopt;
    // "12:07 x" gives {12, 7}, a total of 727 s. The seconds are not capped at 59 here.
    const int seconds = (line[at + 1].unicode() - u'0') * 10 + (line[at + 2].unicode() - u'0');
    return Stamp{minutes, seconds};
}

}  // namespace device_log
