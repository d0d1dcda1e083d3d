/*
 * Declares the Japanese catalogue, with one override for each message of AppLocalizations.
 * `isJapanese` recognises the active catalogue by a `dynamic_cast` to this class, so this type is
 * the language test itself.
 */
#pragma once

#include "localization/app_localizations.h"

/* `final` means no subclass can exist, so the cast in `isJapanese` matches this catalogue alone. */
class AppLocalizationsJa final : public AppLocalizations {
public:
    /* The only member defined inline here; its code matches the one that `lookupAppLocalizations`
       maps to this catalogue. */
    QString localeName() const override { return QStringLiteral("ja"); }
    QString t2041_output_check_no_input_body(const QString& source) const override;
    QString t2042_output_check_has_input_body(const QString& source) const override;
    QString t2054_progress_label(int percent) const override;
    QString t2056_run_intro_countdown(int seconds) const override;
    QString t2072_prompt_no_audio_input(const QString& source) const override;
    QString t2073_help_start_from_settings() const override;
    QString t2113_unregister_device_body(const QString& deviceName) const override;
    QString t2269_snackbar_swapped() const override;
    QString t2410_quick_adjust_custom_button(int number) const override;
    QString t2411_quick_adjust_current_mode_message(const QString& modeName) const override;
    QString t2420_reset_to_registered_default() const override;
    QString t2421_reset_to_registered_with_name(const QString& name) const override;
};
