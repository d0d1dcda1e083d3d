/*
 * Gives the English text of each catalogue message by concatenating or formatting its arguments
 * into fixed sentences. Nothing here checks the arguments, so an empty source or name simply
 * leaves a gap in the sentence, and a caller may pass any text. The texts line up one for one with
 * the Japanese catalogue, and `AppLocalizations::of` chooses between the two, so a message changed
 * here usually needs its Japanese counterpart changed too.
 */
#include "localization/app_localizations_en.h"

QString AppLocalizationsEn::t2041_output_check_no_input_body(const QString& source) const {
    // `source` is inserted twice: once for the device whose input was lost, and once where
    // playback should be resumed.
    return QStringLiteral("Audio input from ") + source +
           QStringLiteral(" can no longer be detected.\n\nIf playback has stopped on ") + source +
           QStringLiteral(
               ", please resume audio playback.\n\n"
               "The screen will automatically switch when audio input is detected.");
}

QString AppLocalizationsEn::t2042_output_check_has_input_body(const QString& source) const {
    // Two zero-width spaces sit before "HDMI Cable" so the cable's name breaks there and not inside it.
    return QStringLiteral("Please check if audio from ") + source +
           QStringLiteral(
               " is coming from the neck speaker.\n\n"
               "If you can hear audio, the diagnosis is complete. There is no problem, so click \"Exit\" to exit.\n\n"
               "If the audio is interrupted, please make sure that the HDMI cable is an \"Ultra High Speed \u200B\u200BHDMI Cable\".\n\n"
               "If there is no audio, please check the cable connection, power supply, and power status of the speaker. If the problem persists, please contact our repair center.");
}

QString AppLocalizationsEn::t2054_progress_label(int percent) const {
    // `arg` replaces only `%1` and leaves the trailing percent sign literal, so 42 gives
    // "Progress: 42%".
    return QStringLiteral("Progress: %1%").arg(percent);
}

QString AppLocalizationsEn::t2056_run_intro_countdown(int seconds) const {
    // The count carries a bare "s" suffix, so 5 gives "Reboot wait countdown: 5s".
    return QStringLiteral("Reboot wait countdown: %1s").arg(seconds);
}

QString AppLocalizationsEn::t2072_prompt_no_audio_input(const QString& source) const {
    return QStringLiteral("No audio input from ") + source +
           QStringLiteral(". Do you want to diagnose your HDMI connection?");
}

QString AppLocalizationsEn::t2073_help_start_from_settings() const {
    return QStringLiteral(
        "Hide this message until you quit the app. You can start the HDMI self-test at any time from Settings > Help > Start HDMI Self Diagnostic.");
}

QString AppLocalizationsEn::t2113_unregister_device_body(const QString& deviceName) const {
    // The device name is wrapped in straight double quotes inside the sentence.
    return QStringLiteral("Are you sure you want to remove \"") + deviceName +
           QStringLiteral(
               "\" from your app's registrations?\n\n"
               "You can always re-register it from the \"Register device\" menu after removal. ");
}

QString AppLocalizationsEn::t2269_snackbar_swapped() const {
    return QStringLiteral("The custom sound modes were swapped.");
}

QString AppLocalizationsEn::t2410_quick_adjust_custom_button(int number) const {
    // Word and number are joined with no space, so 3 gives "Custom3".
    return QStringLiteral("Custom%1").arg(number);
}

QString AppLocalizationsEn::t2411_quick_adjust_current_mode_message(const QString& modeName) const {
    // The whole message is parenthesised, so "Movie" gives "(Current sound mode is Movie)".
    return QStringLiteral("(Current sound mode is ") + modeName + QStringLiteral(")");
}

QString AppLocalizationsEn::t2420_reset_to_registered_default() const {
    return QStringLiteral("Reset to registered equalizer");
}

QString AppLocalizationsEn::t2421_reset_to_registered_with_name(const QString& name) const {
    // The name ends the sentence with no punctuation after it.
    return QStringLiteral("Reset all bands to ") + name;
}
