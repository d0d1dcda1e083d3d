#pragma once

#include "view/common/app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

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
    AppFontsInForce(const AppFontsInForce&) = delete;
    AppFontsInForce& operator=(const AppFontsInForce&) = delete;
};
