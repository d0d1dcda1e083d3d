#include "view_model/locale_notifier.h"

#include "localization/app_localizations.h"
#include "services/global_state_manager.h"
#include "view_model/push_notify_cache_notifier.h"

namespace {

const QString kJapanese = QStringLiteral("ja");
const QString kEnglish = QStringLiteral("en");

// A locale that carries the language code and nothing else.
QLocale languageOnly(const QString& code) {
    return QLocale(QLocale::codeToLanguage(code));
}

}  // namespace

QString LocaleNotifier::languageCode(const QLocale& locale) {
    return canonicalLanguageCode(QLocale::languageToCode(locale.language()));
}

LocaleNotifier::LocaleNotifier() : scheduler_(AppContext::current().service<Scheduler>()) {
    if (const auto stored = globalState().language()) {
        setState(languageOnly(*stored));
        return;
    }
    // The system's language as the process sees it (the host may have set the default locale).
    const QString code = languageCode(QLocale()) == kJapanese ? kJapanese : kEnglish;
    setState(languageOnly(code));
    // Right after creation, not inside it: the cache holder reads this holder while it refreshes.
    firstStore_ = scheduler_.singleShot(std::chrono::milliseconds(0), [this, code] {
        firstStore_ = kNoTimer;
        globalState().setLanguage(code);
        pushNotifyCacheProvider().refresh();
    });
}

LocaleNotifier::~LocaleNotifier() {
    cancelTimer(scheduler_, firstStore_);
}

void LocaleNotifier::update(const QLocale& locale) {
    const QString before = languageCode();
    setState(locale);
    globalState().setLanguage(languageCode(locale));
    if (languageCode(locale) != before) pushNotifyCacheProvider().refresh();
}
