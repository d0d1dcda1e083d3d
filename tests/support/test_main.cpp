#include <QApplication>
#include <QStyleHints>

#include <gtest/gtest.h>

#include "core/logger.h"

// Every test program runs with a QApplication on the offscreen platform, so widget tests and the
// HID reader hand-over (queued signals) work without a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A text caret blinks on the wall clock, which no test drives: a window grabbed and the same window
    // drawn afresh a moment later would differ by the caret whenever a blink fell between the two.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through a capture; the console stays quiet unless asked for.
    logger().setConsoleEnabled(qEnvironmentVariableIsSet("TAVRION_TEST_LOG"));
    return RUN_ALL_TESTS();
}
