#pragma once

#include <chrono>
#include <functional>

class QWidget;

// Every 10 minutes, while `isActive` holds and the application state asks for it, opens the warning
// that the PC does not play through the selected set's game endpoint, over `element`'s navigator;
// never more than one at a time. The first check comes a full period after registration. Returns the
// action that stops the checks; calling it again does nothing.
inline constexpr std::chrono::seconds kUsbGameSpeakerMonitorPeriod{600};
[[nodiscard]] std::function<void()> registerUsbGameSpeakerMonitor(QWidget* element, std::function<bool()> isActive);
