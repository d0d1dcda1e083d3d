#pragma once

#include <windows.h>

// The DPI of `monitor`; systems without per-monitor DPI answer with the DPI of the whole desktop.
[[nodiscard]] unsigned MonitorDpi(HMONITOR monitor);
