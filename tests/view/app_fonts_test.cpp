#include "view/common/app_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>

#include <gtest/gtest.h>

TEST(AppFonts, TheThemeFamiliesResolveAfterRegistration) {
    const QStringList added = registerAppFonts();
    EXPECT_TRUE(added.contains("Noto Sans CJK JP"));
    EXPECT_TRUE(added.contains("Noto Serif CJK JP"));
    for (const char* family : {"Noto Sans JP", "Noto Serif JP"}) {
        SCOPED_TRACE(family);
        EXPECT_TRUE(isAppFontAvailable(QString::fromLatin1(family)));
        QFont font(QString::fromLatin1(family));
        EXPECT_TRUE(QFontInfo(font).family().startsWith("Noto "));
    }
    // The typewriter face is fetched into the build tree by the set-up script; without it the
    // application still starts and the theme falls back to Noto.
    const bool fetched = QFileInfo::exists(
        QDir(QCoreApplication::applicationDirPath()).filePath("../fonts/SpecialElite_400Regular.ttf"));
    EXPECT_EQ(added.contains("Special Elite"), fetched);
    EXPECT_EQ(isAppFontAvailable("Special Elite"), fetched);
}
