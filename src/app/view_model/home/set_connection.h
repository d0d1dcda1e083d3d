#pragma once

#include "model/state/tavrion_model.h"

// A set counts as connected while its neck speaker is linked and its transmitter is ready: only then
// do the sound controls, the battery and the edition pieces mean anything.
[[nodiscard]] inline bool isSetConnected(const TavrionModel& record) {
    return record.neckspeakerConnected() && record.transmitterConnectionState() == ZebConnectionState::ready;
}
