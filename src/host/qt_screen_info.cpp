/*
 * Reports the size, free area and pixel ratio of the window's screen, falling back to the primary
 * screen.
 */
#include "host/qt_screen_info.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QtScreenInfo::QtScreenInfo(QWidget* window) : window_(window) {}

ScreenData QtScreenInfo::currentScreen() const {
    const QScreen* screen = window_ != nullptr ? window_->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // With no screen at all, a default-built ScreenData.
    if (screen == nullptr) return {};
    return {screen->size(), screen->availableGeometry(), screen->devicePixelRatio()};
}
