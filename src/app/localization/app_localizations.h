#pragma once

#include <QLocale>
#include <QString>

// The text catalogue of one language. Pages mostly carry their own English and Japanese pairs and ask
// `isJapanese` which one to show; the few messages read from the catalogue by name live here.
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    // "en" or "ja".
    [[nodiscard]] virtual QString localeName() const = 0;

    virtual QString t2041_output_check_no_input_body(const QString& source) const = 0;
    virtual QString t2042_output_check_has_input_body(const QString& source) const = 0;
    virtual QString t2054_progress_label(int percent) const = 0;
    virtual QString t2056_run_intro_countdown(int seconds) const = 0;
    virtual QString t2072_prompt_no_audio_input(const QString& source) const = 0;
    virtual QString t2073_help_start_from_settings() const = 0;
    virtual QString t2113_unregister_device_body(const QString& deviceName) const = 0;
    virtual QString t2269_snackbar_swapped() const = 0;
    virtual QString t2410_quick_adjust_custom_button(int number) const = 0;
    virtual QString t2411_quick_adjust_current_mode_message(const QString& modeName) const = 0;
    virtual QString t2420_reset_to_registered_default() const = 0;
    virtual QString t2421_reset_to_registered_with_name(const QString& name) const = 0;

    // The catalogue of the running application's language (English until the root application sets
    // one); it always exists.
    static const AppLocalizations& of();
    // Makes the catalogue of `locale` the active one; an unsupported locale leaves it unchanged.
    static bool setActiveLocale(const QLocale& locale);
};

// The language test every page uses: the active catalogue is the Japanese one.
[[nodiscard]] bool isJapanese(const AppLocalizations& localizations);
[[nodiscard]] inline bool isJapanese() {
    return isJapanese(AppLocalizations::of());
}

// A language code with withdrawn subtags replaced by their current ones ("iw" → "he"), lower case.
[[nodiscard]] QString canonicalLanguageCode(const QString& languageCode);

// The loader of the catalogue: English and Japanese are supported, whatever the region.
[[nodiscard]] bool isSupportedAppLocale(const QLocale& locale);

// "en" gives the English catalogue, "ja" the Japanese one. Any other language is a programming
// error (only supported locales are loaded): it is logged with the locale's name and gives nullptr.
[[nodiscard]] const AppLocalizations* lookupAppLocalizations(const QLocale& locale);
[[nodiscard]] const AppLocalizations* lookupAppLocalizations(const QString& languageCode);
