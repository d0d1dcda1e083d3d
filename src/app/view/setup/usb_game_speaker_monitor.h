#pragma once

#include <functional>

class QWidget;

// Starts the periodic check of the PC's audio output for a home shell and returns the action that
// stops it; `isActive` tells whether the shell is still up. Until the check is built nothing runs and
// the stop action does nothing.
[[nodiscard]] std::function<void()> registerUsbGameSpeakerMonitor(QWidget* element, std::function<bool()> isActive);
