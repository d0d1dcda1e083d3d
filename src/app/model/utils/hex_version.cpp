/*
 * Reads a trimmed text of hexadecimal digits into a number at four bits per digit, so "1037A000"
 * gives 0x1037A000.
 */
#include "model/utils/hex_version.h"

#include <limits>

std::optional<std::uint64_t> hexVersionValue(QStringView text) {
    const QStringView digits = text.trimmed();
    if (digits.isEmpty()) return std::nullopt;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (QChar c : digits) {
        // isDigit also accepts digits of other scripts; the ASCII check keeps the digits to 0-9.
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - u'0'
                          : (c >= u'a' && c <= u'f')       ? c.unicode() - u'a' + 10
                          : (c >= u'A' && c <= u'F')       ? c.unicode() - u'A' + 10
                                                           : -1;
        if (digit < 0) return std::nullopt;
        // A value above kMax >> 4 would lose its top bits on the shift, so it saturates instead.
        value = value > (kMax >> 4) ? kMax : (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
}
