#pragma once

#include "app_context.h"
#include "platform/scheduler.h"
#include "core/state_notifier.h"

#include <QLocale>

// The language of the texts: the stored choice, else Japanese on a Japanese system and English on
// any other.
class LocaleNotifier : public StateNotifier<QLocale> {
public:
    LocaleNotifier();
    ~LocaleNotifier() override;
    static LocaleNotifier& instance() { return AppContext::current().single<LocaleNotifier>(); }

    // Makes `locale` the language and stores its code; the notifications are fetched again when the
    // language itself changed, not merely its region.
    void update(const QLocale& locale);

    // "ja" or "en" for the locales the application offers; the canonical code of any other.
    [[nodiscard]] static QString languageCode(const QLocale& locale);
    [[nodiscard]] QString languageCode() const { return languageCode(state()); }

private:
    Scheduler& scheduler_;
    TimerId firstStore_ = kNoTimer;
};

inline LocaleNotifier& localeProvider() {
    return LocaleNotifier::instance();
}
