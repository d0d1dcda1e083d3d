#include "localization/app_localizations.h"

#include "app_context.h"

#include "localization/app_localizations_en.h"
#include "localization/app_localizations_ja.h"
#include "core/logger.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

const AppLocalizationsEn kEnglish;
const AppLocalizationsJa kJapanese;

// The choice the root application made; both catalogues are stateless constants, so only the choice
// is kept, per application context so that one test's language never leaks into the next.
struct ActiveCatalogue {
    const AppLocalizations* value = &kEnglish;
};

}  // namespace

const AppLocalizations& AppLocalizations::of() {
    if (!AppContext::exists()) return kEnglish;
    return *AppContext::current().single<ActiveCatalogue>().value;
}

bool AppLocalizations::setActiveLocale(const QLocale& locale) {
    if (!isSupportedAppLocale(locale)) return false;
    const AppLocalizations* found = lookupAppLocalizations(locale);
    if (found == nullptr) return false;
    if (AppContext::exists()) AppContext::current().single<ActiveCatalogue>().value = found;
    return true;
}

bool isJapanese(const AppLocalizations& localizations) {
    return dynamic_cast<const AppLocalizationsJa*>(&localizations) != nullptr;
}

QString canonicalLanguageCode(const QString& languageCode) {
    // The withdrawn two-letter language codes and the codes that replaced them.
    static constexpr std::array<std::pair<const char*, const char*>, 5> kReplaced{
        {{"in", "id"}, {"iw", "he"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"}}};
    QString code = languageCode.trimmed().toLower();
    // A plain scan: a pattern would be compiled anew on each call, and this runs on every locale lookup.
    const auto separator = std::find_if(
        code.cbegin(), code.cend(), [](QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('_'); });
    code.truncate(separator - code.cbegin());
    for (const auto& [old, current] : kReplaced) {
        if (code == QLatin1String(old)) return QString::fromLatin1(current);
    }
    return code;
}

namespace {

QString languageOf(const QLocale& locale) {
    // QLocale maps unknown codes to "C"; its name keeps the code that was asked for otherwise.
    return canonicalLanguageCode(locale.name());
}

}  // namespace

bool isSupportedAppLocale(const QLocale& locale) {
    const QString code = languageOf(locale);
    return code == QLatin1String("en") || code == QLatin1String("ja");
}

const AppLocalizations* lookupAppLocalizations(const QString& languageCode) {
    const QString code = canonicalLanguageCode(languageCode);
    if (code == QLatin1String("en")) return &kEnglish;
    if (code == QLatin1String("ja")) return &kJapanese;
    logger().error(QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"%1\".")
                       .arg(languageCode));
    return nullptr;
}

const AppLocalizations* lookupAppLocalizations(const QLocale& locale) {
    return lookupAppLocalizations(languageOf(locale));
}
