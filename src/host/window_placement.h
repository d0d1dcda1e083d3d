#pragma once

// Where the host's first window opens. Plain C++ so that the Windows layer and the tests share it.

// The title that names the running instance: a second start looks for it.
inline constexpr char kHostWindowTitle[] = "TAVRION Engine";
inline constexpr wchar_t kHostWindowTitleWide[] = L"TAVRION Engine";

// The DPI at which one logical pixel is one physical pixel.
inline constexpr unsigned kBaseDpi = 96;

struct WindowBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// The first window, in logical pixels; the application's own start-up later applies the stored size.
inline constexpr WindowBounds kFirstWindowBounds{10, 10, 1280, 720};

// Logical bounds in physical pixels of a monitor at `dpi`: each value times dpi/96, truncated toward
// zero (at 120 DPI an origin of 10 becomes 12, not 13).
[[nodiscard]] WindowBounds ScaleForDpi(const WindowBounds& logical, unsigned dpi);
