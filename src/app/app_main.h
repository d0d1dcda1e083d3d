#pragma once

#include "services/app_startup.h"

// The steps of start-up that this build provides (firmware version download, list of sets, WAV file).
[[nodiscard]] StartupSteps defaultStartupSteps();

// The entry of the application image, once the host has registered the platform services (the window
// controller among them): runs the start-up, registers the fonts and puts the root application into
// the main window. When a start-up step fails the window says so instead of showing the application.
void runApplication(const StartupSteps& steps = defaultStartupSteps());
