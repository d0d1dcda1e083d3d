#pragma once

#include "model/state/argb_color.h"
#include "model/state/device_enums.h"

#include <QtGlobal>

class NeckSpeakerLedColors {
public:
    static constexpr int lampIndexCount = 4;
    static constexpr int levelCount = 5;

    // The colour of one neck-speaker lamp for a lamp pattern (0-3) and brightness level (0-4) from the
    // fixed table of the set's colour profile. A pattern or level outside the table gives the side's
    // colour of pattern 0 at level 0.
    [[nodiscard]] static ArgbColor getColor(qint64 ledIndex, qint64 level, Side side, Model model,
                                            Region region);
};
