/*
 * Looks up neck-speaker lamp colours in two fixed tables, indexed by lamp pattern and then by
 * brightness level, each entry holding the left and right lamp. The set's colour profile picks the
 * table. The two tables differ only in pattern 1, where the Cindral profile has its own darker red
 * pair in place of blue.
 */
#include "model/utils/neck_speaker_led_colors.h"

#include "model/state/model_catalogue.h"

#include <array>

namespace {

struct LampPair {
    ArgbColor left;
    ArgbColor right;
};

using Levels = std::array<LampPair, NeckSpeakerLedColors::levelCount>;
using Table = std::array<Levels, NeckSpeakerLedColors::lampIndexCount>;

constexpr ArgbColor rgb(int r, int g, int b) {
    return ArgbColor::fromRgb(r, g, b);
}

// Across the levels, the right lamp's blue channel rises by 18 each time, from 53 to 125.
constexpr Levels green{{{rgb(0, 156, 21), rgb(0, 255, 53)},
                        {rgb(0, 156, 23), rgb(0, 255, 71)},
                        {rgb(0, 156, 28), rgb(0, 255, 89)},
                        {rgb(0, 156, 31), rgb(0, 255, 107)},
                        {rgb(0, 156, 34), rgb(0, 255, 125)}}};
constexpr Levels blue{{{rgb(0, 34, 100), rgb(0, 119, 255)},
                       {rgb(0, 46, 100), rgb(0, 134, 255)},
                       {rgb(0, 58, 100), rgb(0, 149, 255)},
                       {rgb(0, 70, 100), rgb(0, 164, 255)},
                       {rgb(0, 82, 100), rgb(0, 179, 255)}}};
constexpr Levels lime{{{rgb(0, 100, 1), rgb(0, 255, 9)},
                       {rgb(0, 100, 4), rgb(0, 255, 13)},
                       {rgb(0, 100, 7), rgb(0, 255, 17)},
                       {rgb(0, 100, 8), rgb(0, 255, 21)},
                       {rgb(0, 100, 11), rgb(0, 255, 26)}}};
// In this pattern the right lamp is the darker one.
constexpr Levels red{{{rgb(171, 0, 0), rgb(44, 0, 0)},
                      {rgb(192, 0, 0), rgb(49, 0, 0)},
                      {rgb(213, 0, 0), rgb(54, 0, 0)},
                      {rgb(234, 0, 0), rgb(59, 0, 0)},
                      {rgb(255, 0, 0), rgb(64, 0, 0)}}};
// Like red but dimmer: the left lamp rises from 66 to 150 in steps of 21, and the right lamp from
// 16 to 36 in steps of 5.
constexpr Levels cindralRed{{{rgb(66, 0, 0), rgb(16, 0, 0)},
                             {rgb(87, 0, 0), rgb(21, 0, 0)},
                             {rgb(108, 0, 0), rgb(26, 0, 0)},
                             {rgb(129, 0, 0), rgb(31, 0, 0)},
                             {rgb(150, 0, 0), rgb(36, 0, 0)}}};

constexpr Table normalTable{green, blue, lime, red};
constexpr Table cindralTable{green, cindralRed, lime, red};

const Table& tableFor(NeckSpeakerLedColorProfile profile) {
    return profile == NeckSpeakerLedColorProfile::q20sCindral ? cindralTable : normalTable;
}

ArgbColor sideOf(const LampPair& pair, Side side) {
    return side == Side::left ? pair.left : pair.right;
}

}  // namespace

ArgbColor NeckSpeakerLedColors::getColor(qint64 ledIndex, qint64 level, Side side, Model model,
                                         Region region) {
    // Checked before indexing, so that no out-of-range qint64 reaches the arrays.
    if (ledIndex < 0 || ledIndex >= lampIndexCount || level < 0 || level >= levelCount)
        return sideOf(normalTable[0][0], side);
    // The profile comes from modelEdition for this model and region.
    return sideOf(tableFor(modelEdition(model, region).lampProfile)[ledIndex][level], side);
}
