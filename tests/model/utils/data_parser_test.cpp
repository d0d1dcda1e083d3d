/*
 * Checks DataParser's scaling of a percentage to an 8-bit channel, and its reading of one LED
 * colour as three percent bytes at an offset in a report, with alpha forced to full and bytes past
 * the end read as zero.
 */
#include "model/utils/data_parser.h"

#include <gtest/gtest.h>

TEST(DataParser, PercentagesScaleUpToChannelsAndAboveHundredIsFullBrightness) {
    struct Case {
        int percent;
        int channel;
    };
    // Every case fits rounding up: 1 → 2.55 → 3, 50 → 127.5 → 128, 99 → 252.45 → 253, and anything
    // above 100 stays at 255.
    const Case cases[] = {{0, 0}, {1, 3}, {50, 128}, {99, 253}, {100, 255}, {101, 255}, {255, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(DataParser::channelOfPercent(c.percent), c.channel);
    }
}

TEST(DataParser, ReadsRedGreenBlueAtThePositionOpaqueAndMissingBytesAsZero) {
    const QByteArray bytes = QByteArray::fromHex("0000000064320100");
    // Bytes 4 to 6 are 0x64, 0x32 and 0x01, i.e. 100, 50 and 1 percent, which scale to 0xFF, 0x80
    // and 0x03.
    EXPECT_EQ(DataParser::parseLedColor(bytes, 4), ArgbColor(0xFFFF8003u));
    EXPECT_EQ(DataParser::parseLedColor(bytes, 6), ArgbColor(0xFF030000u))
        << "the third byte is beyond the report";
    EXPECT_EQ(DataParser::parseLedColor(bytes, 60).argb(), 0xFF000000u);
}
