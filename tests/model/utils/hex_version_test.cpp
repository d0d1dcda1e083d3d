/*
 * Checks hexVersionValue, which turns a version text into a 64-bit number, and shows that texts
 * made only of decimal digits keep their decimal order under it.
 */
#include "model/utils/hex_version.h"

#include <QString>

#include <gtest/gtest.h>

TEST(HexVersion, ReadsHexadecimalDigitsAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        std::optional<std::uint64_t> value;
    };
    // Surrounding white space is trimmed and either letter case is read. Seventeen digits do not
    // fail but saturate at the 64-bit maximum, while empty text, a 0x prefix, a sign, a dot or
    // full-width digits give no value.
    const Case cases[] = {
        {"10379037", 0x10379037},
        {"1037A000", 0x1037A000},
        {"1037a000", 0x1037A000},
        {" 00FF\t", 0xFF},
        {"0", 0},
        {"ffffffffffffffff", 0xFFFFFFFFFFFFFFFF},
        {"1ffffffffffffffff", 0xFFFFFFFFFFFFFFFF},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"0x10", std::nullopt},
        {"10.3", std::nullopt},
        {"-1", std::nullopt},
        {"１２", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(hexVersionValue(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(HexVersion, DecimalDigitTextsKeepTheirDecimalOrder) {
    // Leading zeros still sort correctly (0x9 < 0x99 < 0x999), and the last pair needs more than
    // 32 bits: 0x99999999 < 0x100000000.
    const char* ordered[] = {"9", "0099", "999", "10379036", "10379037", "10380000", "99999999", "100000000"};
    for (std::size_t i = 1; i < std::size(ordered); ++i) {
        SCOPED_TRACE(ordered[i]);
        EXPECT_LT(hexVersionValue(QString::fromLatin1(ordered[i - 1])),
                  hexVersionValue(QString::fromLatin1(ordered[i])));
    }
}
