#pragma once

#include "model/state/device_enums.h"

#include <QString>

// The value summaries of the settings page's System rows, as the user reads them.
class SettingValueTexts {
public:
    // The timed automatic power-off: the minutes in steps of 5; below 1 minute it is off.
    [[nodiscard]] static QString autoOffDuration(double minutes);
    // The notification volume level: 0 is off, else the whole level.
    [[nodiscard]] static QString notificationVolume(double level);
    // One input's delay as it goes to the set: in steps of 10 ms.
    [[nodiscard]] static int roundedDelay(double milliseconds);
    // The three inputs' delays on one line; the same in both languages.
    [[nodiscard]] static QString audioDelays(double usb, double hdmi, double tv);
    // The preferred voice-chat input; nothing while none is set.
    [[nodiscard]] static QString chatSelector(ChatSelector selector);
};
