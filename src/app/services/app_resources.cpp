#include "services/app_resources.h"

namespace {

// The application's pages live beside its download page on the support site.
QString appPage(const QLocale& locale, const char* page) {
    const bool japanese = locale.language() == QLocale::Japanese;
    return QStringLiteral("https://support.tavrion-companion.example/") +
           (japanese ? QStringLiteral("ja") : QStringLiteral("global")) + QStringLiteral("/zeb/") +
           QLatin1String(page);
}

}  // namespace

QString AppResources::howToUseUrl(const QLocale& locale) {
    return appPage(locale, "guide/");
}

QString AppResources::troubleshootingUrl(const QLocale& locale) {
    return appPage(locale, "faq/");
}

QString AppResources::newsUrl(const QLocale& locale) {
    // The top page, which leads with the news.
    return appPage(locale, "");
}
