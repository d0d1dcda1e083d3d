#pragma once

#include <QLocale>
#include <QString>

// The web pages about this application that the help links open: its instructions, its
// troubleshooting page and its news. The Japanese pages when the locale is Japanese, else the global
// English ones.
class AppResources {
public:
    [[nodiscard]] static QString howToUseUrl(const QLocale& locale);
    [[nodiscard]] static QString troubleshootingUrl(const QLocale& locale);
    [[nodiscard]] static QString newsUrl(const QLocale& locale);
};
