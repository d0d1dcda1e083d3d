/*
 * Checks NeckSpeakerLedColors::getColor, which maps a lamp index, a level, a side and the
 * connected model and region to an opaque colour. In the cases, an xvq20s in region cindral gets
 * its own colours for lamp 1, while other models there and the morvith region follow the common
 * table. The right side differs from the left, and out-of-range or negative lamps and levels land
 * on one fallback colour per side.
 */
#include "model/utils/neck_speaker_led_colors.h"

#include <gtest/gtest.h>

TEST(NeckSpeakerLedColors, ColoursComeFromTheProfileTableOrTheFallback) {
    struct Case {
        const char* label;
        qint64 ledIndex;
        qint64 level;
        Side side;
        Model model;
        Region region;
        ArgbColor color;
    };
    // The fallback is (0, 156, 21) on the left and (0, 255, 53) on the right, reached by lamp 4,
    // by level 5 and by negative values alike. Lamp 0 at level 2 is a table entry, not this
    // fallback.
    const Case cases[] = {
        {"cindral red", 1, 4, Side::left, Model::xvq20s, Region::cindral, ArgbColor::fromRgb(150, 0, 0)},
        {"cindral red right", 1, 0, Side::right, Model::xvq20s, Region::cindral,
         ArgbColor::fromRgb(16, 0, 0)},
        {"q20 blue", 1, 4, Side::left, Model::xvq20, Region::common, ArgbColor::fromRgb(0, 82, 100)},
        {"cindral q50 is normal", 1, 4, Side::left, Model::xvq50, Region::cindral,
         ArgbColor::fromRgb(0, 82, 100)},
        {"morvith blue", 1, 2, Side::right, Model::xvq20s, Region::morvith, ArgbColor::fromRgb(0, 149, 255)},
        {"morvith red right darker", 3, 4, Side::right, Model::xvq20s, Region::morvith,
         ArgbColor::fromRgb(64, 0, 0)},
        {"cindral keeps pattern 2", 2, 3, Side::left, Model::xvq20s, Region::cindral,
         ArgbColor::fromRgb(0, 100, 8)},
        {"default left", 0, 2, Side::left, Model::xvq20, Region::common, ArgbColor::fromRgb(0, 156, 28)},
        {"default right", 0, 2, Side::right, Model::xvq20, Region::common, ArgbColor::fromRgb(0, 255, 89)},
        {"level 5 left", 0, 5, Side::left, Model::xvq20s, Region::cindral, ArgbColor::fromRgb(0, 156, 21)},
        {"level 5 right", 2, 5, Side::right, Model::xvq20, Region::common, ArgbColor::fromRgb(0, 255, 53)},
        {"lamp 4 left", 4, 0, Side::left, Model::xvq20, Region::common, ArgbColor::fromRgb(0, 156, 21)},
        {"lamp 4 right", 4, 3, Side::right, Model::xvq50, Region::common, ArgbColor::fromRgb(0, 255, 53)},
        {"negative level", 3, -1, Side::left, Model::xvq20, Region::common, ArgbColor::fromRgb(0, 156, 21)},
        {"negative lamp", -1, 1, Side::right, Model::xvq20, Region::common, ArgbColor::fromRgb(0, 255, 53)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const ArgbColor color =
            NeckSpeakerLedColors::getColor(c.ledIndex, c.level, c.side, c.model, c.region);
        // The streamed text prints the colour actually returned, because the trace names only the
        // case.
        EXPECT_EQ(color, c.color) << color.toString().toStdString();
        EXPECT_EQ(color.alpha(), 255);
    }
}

TEST(NeckSpeakerLedColors, MorvithUsesTheNormalTableThroughout) {
    // Sweeps every lamp and level below the class's own counts on both sides. The morvith profile
    // of an xvq20s must therefore match the common xvq20 colours everywhere, not only in the
    // sampled cases.
    for (qint64 lamp = 0; lamp < NeckSpeakerLedColors::lampIndexCount; ++lamp) {
        for (qint64 level = 0; level < NeckSpeakerLedColors::levelCount; ++level) {
            for (const Side side : {Side::left, Side::right}) {
                SCOPED_TRACE(testing::Message() << lamp << "/" << level << "/" << enumIndex(side));
                EXPECT_EQ(NeckSpeakerLedColors::getColor(lamp, level, side, Model::xvq20s, Region::morvith),
                          NeckSpeakerLedColors::getColor(lamp, level, side, Model::xvq20, Region::common));
            }
        }
    }
}
