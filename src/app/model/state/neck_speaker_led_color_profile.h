#pragma once

#include "model/state/device_enums.h"

// The lamp colour table a set uses. The Morvith edition shares the normal table; the cindral edition
// has a red pattern of its own in place of the blue one.
enum class NeckSpeakerLedColorProfile { normal, q20sMorvith, q20sCindral };

[[nodiscard]] constexpr NeckSpeakerLedColorProfile ledColorProfileFor(Model model, Region region) {
    if (model == Model::xvq20s && region == Region::morvith) return NeckSpeakerLedColorProfile::q20sMorvith;
    if (model == Model::xvq20s && region == Region::cindral) return NeckSpeakerLedColorProfile::q20sCindral;
    return NeckSpeakerLedColorProfile::normal;
}
