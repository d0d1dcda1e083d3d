#pragma once

#include <windows.h>

// Makes the title bar of `window` dark or light after the user's app mode. When the setting cannot be
// read the title bar keeps the system's default.
void ApplyTitleBarTheme(HWND window);
