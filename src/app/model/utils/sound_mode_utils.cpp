#include "model/utils/sound_mode_utils.h"

#include "model/state/tavrion_model.h"
#include "core/logger.h"

QString SoundModeUtils::getCurrentSoundModeName(const TavrionModel& record) {
    const SoundModePtr& mode = record.soundMode();
    if (!mode) return {};
    if (mode->modeNo() < SoundMode::firstCustomModeNo || mode->modeNo() > SoundMode::lastCustomModeNo)
        return mode->name();
    const int slot = mode->customNo();
    if (slot < record.customEq().size() && record.customEq()[slot]) return record.customEq()[slot]->name();
    // The slot names have not been read yet: the mode's own name ("Custom2") is the best there is.
    logger().warning(QStringLiteral("No custom equalizer for slot %1; showing the mode's name").arg(slot));
    return mode->name();
}
