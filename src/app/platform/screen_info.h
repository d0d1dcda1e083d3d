#pragma once

#include <QRect>
#include <QSize>

// What the application needs to know about the screen its window is on: the layout and the length
// scaling follow it.
struct ScreenData {
    QSize logicalSize;            // the whole screen, in logical pixels
    QRect availableGeometry;      // without task bars, in logical pixels
    double devicePixelRatio = 1;  // physical pixels per logical pixel
    friend bool operator==(const ScreenData&, const ScreenData&) = default;
};

class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    // The screen of the main window, or the primary screen while there is no window; empty values when
    // the system has no screen.
    [[nodiscard]] virtual ScreenData currentScreen() const = 0;
};
