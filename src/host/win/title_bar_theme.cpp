/*
 * Reads the user's app light-theme flag from the registry and sets the window manager's dark-mode
 * attribute to match.
 */
#include "host/win/title_bar_theme.h"

#include <dwmapi.h>

namespace {
// The window manager's attribute that draws the title bar in dark mode.
constexpr DWORD kUseImmersiveDarkMode = 20;
constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kLightThemeValue[] = L"AppsUseLightTheme";
}  // namespace

void ApplyTitleBarTheme(HWND window) {
    DWORD light = 0;
    DWORD size = sizeof(light);
    if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kLightThemeValue, RRF_RT_REG_DWORD, nullptr, &light,
                     &size) != ERROR_SUCCESS)
        return;
    // A value of 0 means apps use the dark theme, so the title bar goes dark; any other value
    // makes it light.
    const BOOL dark = light == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}
