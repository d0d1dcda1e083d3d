#pragma once

#include "model/state/tavrion_model.h"

// The rows of the settings page's System section that a set offers, decided by its model, edition and
// firmware. The lighting switch is on every set.
struct SystemSettingRows {
    bool autoOffSwitch = false;
    bool timedAutoOff = false;
    bool selectorIndication = false;
    bool startupSound = false;
    bool notificationVolume = false;
    bool lampAdjustment = false;
    // The audio delays and the Connect and HDMI groups belong to the second-generation model.
    bool secondGeneration = false;

    [[nodiscard]] static SystemSettingRows forSet(const TavrionModel& record);

    friend bool operator==(const SystemSettingRows&, const SystemSettingRows&) = default;
};

// The help entries that run a check on the set: only while it is connected, and only on the models
// that have the input the check is about.
[[nodiscard]] bool offersHdmiSelfDiagnostic(const TavrionModel& record);
[[nodiscard]] bool offersAudioOutputCheck(const TavrionModel& record);
