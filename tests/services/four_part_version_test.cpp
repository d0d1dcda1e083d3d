/*
 * Checks FourPartVersion. normalize splits a version text on dots into exactly four parts,
 * dropping any beyond the fourth and padding with "0". compare then orders two normalized lists
 * part by part as numbers.
 */
#include "services/four_part_version.h"

#include <gtest/gtest.h>

TEST(FourPartVersion, ComparesPartByPartAsNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Parts compare as numbers: 2 is below 10 and 01 equals 1, and a part that is not a number,
    // the empty text included, counts as 0.
    const Case cases[] = {
        {"1.2.10", "1.2.9", 1}, {"1.3", "1.2.9.100", 1},     {"1.2.9.100", "1.2.9.100", 0},
        {"1.2", "1.2.0.0", 0},  {"1.2.3.4.9", "1.2.3.4", 0},  // parts after the fourth are ignored
        {"1.x.3", "1.0.3", 0},                                // not a number counts as 0
        {"", "0.0.0.0", 0},     {"0.0.0.1", "", 1},          {"2", "10", -1},
        {"01.2", "1.2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int result = FourPartVersion::compare(FourPartVersion::normalize(QString::fromLatin1(c.a)),
                                                    FourPartVersion::normalize(QString::fromLatin1(c.b)));
        // Only the sign of compare is checked, so the result is reduced to -1, 0 or 1 first.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

TEST(FourPartVersion, NormalizePadsWithZerosAndKeepsFourParts) {
    // An empty text stays as one empty first part, which compare then reads as 0.
    const std::pair<const char*, QStringList> cases[] = {
        {"1.3", {"1", "3", "0", "0"}},
        {"1.2.3.4.5", {"1", "2", "3", "4"}},
        {"7", {"7", "0", "0", "0"}},
        {"", {"", "0", "0", "0"}},
    };
    for (const auto& [text, parts] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FourPartVersion::normalize(QString::fromLatin1(text)), parts);
    }
}
