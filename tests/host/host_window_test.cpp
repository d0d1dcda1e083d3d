/*
 * Checks the host window's starting title, place and size, and that bringToFront shows,
 * unminimises and activates it from four starting states while logging that it did so.
 */
#include "host/host_window.h"

#include "log_capture.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(HostWindow, OpensAtTheFirstPlaceWithTheApplicationTitleAndStaysHidden) {
    HostWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("TAVRION Engine"));
    EXPECT_EQ(window.geometry(), QRect(10, 10, 1280, 720));
    EXPECT_FALSE(window.isVisible());
}

TEST(HostWindow, BringToFrontRestoresHiddenMinimisedAndShownWindows) {
    const struct {
        const char* name;
        bool shown;
        Qt::WindowStates state;
    } cases[] = {
        {"hidden before its first frame", false, Qt::WindowNoState},
        {"minimised", true, Qt::WindowMinimized},
        {"maximised and minimised", true, Qt::WindowMaximized | Qt::WindowMinimized},
        {"shown behind others", true, Qt::WindowNoState},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostWindow window;
        // The state is set before show, so a window shown minimised, or never shown at all, is
        // what bringToFront starts from.
        window.setWindowState(c.state);
        if (c.shown) window.show();
        LogCapture log;
        window.bringToFront();
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
        // A window that was maximised before it was minimised comes back maximised.
        EXPECT_EQ(bool(window.windowState() & Qt::WindowMaximized), bool(c.state & Qt::WindowMaximized));
        EXPECT_TRUE(log.contains(QStringLiteral("Brought the window to the front")));
        // Activation comes from the window system later, so the test waits up to two seconds for
        // it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    }
}
