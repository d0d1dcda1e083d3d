#include "host/win/monitor_dpi.h"

#include "host/window_placement.h"

namespace {
// The monitor's effective DPI, the one the user's scaling setting gives.
constexpr int kEffectiveDpi = 0;

unsigned desktopDpi() {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return kBaseDpi;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<unsigned>(dpi) : kBaseDpi;
}
}  // namespace

unsigned MonitorDpi(HMONITOR monitor) {
    // Per-monitor DPI exists from Windows 8.1 on; it is looked up at run time so the program still
    // starts on older systems.
    HMODULE shcore = LoadLibraryA("Shcore.dll");
    if (shcore == nullptr) return desktopDpi();
    using GetDpiFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    unsigned result = 0;
    if (FARPROC found = GetProcAddress(shcore, "GetDpiForMonitor")) {
        UINT dpiX = 0;
        UINT dpiY = 0;
        if (reinterpret_cast<GetDpiFunction>(reinterpret_cast<void (*)()>(found))(monitor, kEffectiveDpi,
                                                                                  &dpiX, &dpiY) == S_OK &&
            dpiX > 0)
            result = dpiX;
    }
    FreeLibrary(shcore);
    return result > 0 ? result : desktopDpi();
}
