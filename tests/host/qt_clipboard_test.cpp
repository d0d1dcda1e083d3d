#include "host/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(QtClipboard, PutsTheTextOnTheSystemClipboardAndSaysSo) {
    QtClipboard clipboard;
    ASSERT_TRUE(clipboard.setText(QStringLiteral("TX-110-220-330\nバージョン")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("TX-110-220-330\nバージョン"));
    // An empty text is a text too: the clipboard is emptied, not left as it was.
    ASSERT_TRUE(clipboard.setText(QString()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}
