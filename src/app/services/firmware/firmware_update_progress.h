#pragma once

#include "model/state/tavrion_model.h"

#include <memory>

// What the firmware updater reads and writes of the firmware controller while it runs: the set being
// updated and the step and percent counters that the update pages show.
class FirmwareUpdateProgress {
public:
    virtual ~FirmwareUpdateProgress() = default;

    // The record of the set being updated; null while none is chosen.
    [[nodiscard]] virtual std::shared_ptr<const TavrionModel> updatingTavrionModel() const = 0;
    virtual void updateTotalUpdateNumber(int total) = 0;
    // Back to step 0.
    virtual void updateCurrentUpdateNumber() = 0;
    virtual void updateCurrentUpdateNumberIncrease() = 0;
    virtual void updateProgressPercent(int percent) = 0;
    virtual void updateTransmitterUpdateCompleted() = 0;
    virtual void updateNeckspeakerUpdateCompleted() = 0;
    // The device holds the whole image and is writing it (true) until it reports the result (false).
    virtual void updateFlashing(bool flashing) = 0;
};
