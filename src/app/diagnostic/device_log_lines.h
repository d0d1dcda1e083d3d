#pragma once

#include <QList>
#include <QStringView>

#include <cstdint>
#include <optional>

// How the transmitter writes its log: lines separated by LF, many of them starting with a time stamp of
// two or more digits of minutes, a colon and two digits of seconds ("12:07 ...").
namespace device_log {

// Stamps are in seconds; a stamp with absurdly many minute digits saturates here instead of overflowing.
using Seconds = std::int64_t;
inline constexpr Seconds kMaxStampMinutes = 1'000'000'000'000;

// The lines of `text`, split at LF only (a CR stays at the end of its line); empty lines count.
[[nodiscard]] QList<QStringView> splitLines(QStringView text);

struct Stamp {
    Seconds minutes = 0;
    int seconds = 0;  // two digits, so 0 to 99: the log is not trusted to stay below 60
    [[nodiscard]] Seconds total() const { return minutes * 60 + seconds; }
};

// The stamp at the very start of `line`, if any.
[[nodiscard]] std::optional<Stamp> leadingStamp(QStringView line);

}  // namespace device_log
