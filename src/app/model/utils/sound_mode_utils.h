#pragma once

#include <QString>

class TavrionModel;

class SoundModeUtils {
public:
    // The name to show for the set's current sound mode: "" without a mode, the device slot's own
    // name for the custom modes 6-8, else the preset's name.
    [[nodiscard]] static QString getCurrentSoundModeName(const TavrionModel& record);
};
