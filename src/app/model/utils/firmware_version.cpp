/*
 * Reads firmware version texts into comparable numbers, in hexadecimal or decimal depending on the
 * component, and compares two versions only when both texts read.
 */
#include "model/utils/firmware_version.h"

#include "model/utils/hex_version.h"

#include <limits>

namespace {
std::optional<std::uint64_t> decimalValue(QStringView text) {
    const QStringView digits = text.trimmed();
    if (digits.isEmpty()) return std::nullopt;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        // Saturates instead of wrapping: once value * 10 + digit would pass the maximum, the value
        // stays at the maximum.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}
}  // namespace

std::optional<std::uint64_t> firmwareVersionValue(TargetType target, QStringView text) {
    return hasHexadecimalVersion(target) ? hexVersionValue(text) : decimalValue(text);
}

bool isNewerFirmwareVersion(TargetType target, QStringView offered, QStringView current) {
    const auto offeredValue = firmwareVersionValue(target, offered);
    const auto currentValue = firmwareVersionValue(target, current);
    // Equal values are not newer, and a side that does not read gives false.
    return offeredValue && currentValue && *offeredValue > *currentValue;
}
