#pragma once

#include "view/common/text/app_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QString>

#include <gtest/gtest.h>

// The application's faces, as the program registers them at start, for as long as this lives; then the
// test process draws in its plain fallback face again, so the tests after it see what they saw before.
class AppFontsInForce {
public:
    AppFontsInForce() { registerAppFonts(); }
    ~AppFontsInForce() {
        QFontDatabase::removeAllApplicationFonts();
        QFont::removeSubstitutions(QStringLiteral("Noto Sans JP"));
        QFont::removeSubstitutions(QStringLiteral("Noto Serif JP"));
    }
    // Whether the typewriter face, which set-up fetches into the build tree and only warns when it
    // cannot, is there. A test about that face asserts it first, so that its absence reads as what it
    // is rather than as a face of another name.
    [[nodiscard]] static ::testing::AssertionResult typewriterFaceFetched() {
        const QString file = QDir(QCoreApplication::applicationDirPath())
                                 .absoluteFilePath(QStringLiteral("../fonts/SpecialElite_400Regular.ttf"));
        if (QFileInfo::exists(file)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << QDir::cleanPath(file).toStdString()
               << " is missing: run `bash scripts/setup` (it fetches the typeface with npm), then test again";
    }
    AppFontsInForce(const AppFontsInForce&) = delete;
    AppFontsInForce& operator=(const AppFontsInForce&) = delete;
};
