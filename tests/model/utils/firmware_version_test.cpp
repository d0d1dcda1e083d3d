/*
 * Checks isNewerFirmwareVersion over a table of targets and version pairs. In the eight-character
 * cases the text is read as hexadecimal, so the letters A–F count; the three-character cases are
 * decimal. Empty or unparsable text on either side never counts as newer.
 */
#include "model/utils/firmware_version.h"

#include <QString>

#include <gtest/gtest.h>

TEST(FirmwareVersion, EightDigitChipsReadHexadecimalTheOthersDecimal) {
    struct Case {
        TargetType target;
        const char* offered;
        const char* current;
        bool newer;
    };
    // 0x1037A000 is above 0x10379FFF and 0x10380000 is above 0x1037A000, orders that only a
    // hexadecimal reading of the letter gives.
    const Case cases[] = {
        {TargetType::txhdmi, "1037A000", "10379FFF", true},
        {TargetType::rxintelligo, "10380000", "1037A000", true},
        {TargetType::rxintelligo, "1037A000", "10380000", false},
        {TargetType::txhdmi, "10379037", "10379036", true},
        {TargetType::txhdmi, "10379036", "10379036", false},
        {TargetType::txnxp, "215", "99", true},
        {TargetType::txnxp, "21A", "200", false},  // three-character versions are decimal
        {TargetType::rxmcu, "462", "", false},     // an unknown version is neither older
        {TargetType::rxmcu, "", "461", false},     // ... nor newer
        {TargetType::txdsp, "abc", "100", false},
        {TargetType::txbluetooth, "-1", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumText(c.target).toStdString()) + " " + c.offered + " over " + c.current);
        EXPECT_EQ(
            isNewerFirmwareVersion(c.target, QString::fromLatin1(c.offered), QString::fromLatin1(c.current)),
            c.newer);
    }
}
