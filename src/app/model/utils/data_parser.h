#pragma once

#include "model/state/argb_color.h"

#include <QByteArray>

// Turns the lamp colour bytes of the device into colours.
class DataParser {
public:
    DataParser() = delete;

    // The opaque colour of the red, green and blue percentages at `position`, `position` + 1 and
    // `position` + 2. Each channel is the percentage scaled up to 0-255; a percentage above 100 is
    // full brightness, and a byte the report does not hold reads as 0.
    [[nodiscard]] static ArgbColor parseLedColor(const QByteArray& bytes, int position);
    // One channel of a percentage.
    [[nodiscard]] static int channelOfPercent(int percent);
};
