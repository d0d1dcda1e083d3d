#pragma once

// Whether a tick of the periodic audio-output check may open its warning, as far as the application
// state tells: the check is on, the selected set (not of the first model) is on USB and that input
// was found silent, the firmware section is on its top page and unlocked, no guided flow that must
// not be covered is on top, and the speaker-setting guidance was not offered in this run.
[[nodiscard]] bool isUsbGameSpeakerWarningDue();
