/*
 * Checks that QtScreenInfo reports the primary screen's size, available geometry and pixel ratio
 * for a window, and keeps reporting them after the window is destroyed.
 */
#include "host/qt_screen_info.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

TEST(QtScreenInfo, ReportsTheScreenOfTheWindowAndSurvivesItsClosing) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const ScreenData expected{primary->size(), primary->availableGeometry(), primary->devicePixelRatio()};

    auto window = std::make_unique<QWidget>();
    QtScreenInfo info(window.get());
    EXPECT_EQ(info.currentScreen(), expected);
    EXPECT_FALSE(info.currentScreen().logicalSize.isEmpty());
    // The widget is destroyed while info was built from its pointer; the last screen data must
    // stay available.
    window.reset();
    EXPECT_EQ(info.currentScreen(), expected);
}
