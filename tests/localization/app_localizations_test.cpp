/*
 * Tests the message catalogues. Lookup by a QLocale's language finds only English or Japanese, and
 * an unsupported locale yields null with an error logged. canonicalLanguageCode normalises codes.
 * The active catalogue is switched by setActiveLocale and read by isJapanese, and each new
 * AppContext resets it to English. Exact texts of chosen messages are checked in both catalogues,
 * including ones that take parameters.
 */
#include "localization/app_localizations.h"
#include "app_context.h"
#include "localization/app_localizations_en.h"
#include "localization/app_localizations_ja.h"
#include "log_capture.h"

#include <gtest/gtest.h>

// The region does not matter: en_US and en_GB both resolve to "en". isSupportedAppLocale must
// agree with lookup in every case, and a null result must come with a log line naming the
// unsupported locale.
TEST(AppLocalizations, LookupByLanguageCode) {
    struct Case {
        const char* locale;
        const char* expected;  // nullptr: unsupported
    };
    const Case cases[] = {
        {"en", "en"},    {"en_US", "en"},    {"en_GB", "en"}, {"ja", "ja"},
        {"ja_JP", "ja"}, {"fr_FR", nullptr}, {"de", nullptr}, {"zh_CN", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // A fresh capture for each case, so a line logged for one locale cannot satisfy the check
        // for another.
        LogCapture log;
        const QLocale locale(QString::fromLatin1(c.locale));
        const AppLocalizations* found = lookupAppLocalizations(locale);
        EXPECT_EQ(isSupportedAppLocale(locale), c.expected != nullptr);
        if (c.expected == nullptr) {
            EXPECT_EQ(found, nullptr);
            EXPECT_TRUE(log.contains(QStringLiteral("unsupported locale"))) << "the error names the locale";
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->localeName(), QString::fromLatin1(c.expected));
        }
    }
}

// Expected normalisation: surrounding spaces are trimmed, letters are lowered, and only the part
// before '-' or '_' is kept. Withdrawn codes are mapped to their current ones. So " mo_MD "
// becomes "ro", and the empty string stays empty.
TEST(AppLocalizations, WithdrawnLanguageCodesAreCanonicalised) {
    const std::pair<const char*, const char*> cases[] = {{"iw", "he"},      {"in", "id"},    {"ji", "yi"},
                                                         {"JA", "ja"},      {"en-US", "en"}, {"ja_JP", "ja"},
                                                         {" mo_MD ", "ro"}, {"", ""}};
    for (const auto& [code, canonical] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(canonicalLanguageCode(QString::fromLatin1(code)), QString::fromLatin1(canonical));
    }
}

// setActiveLocale returns whether the locale was taken. A refused one such as fr_FR leaves the
// previous catalogue active.
TEST(AppLocalizations, LanguageTestFollowsTheActiveCatalogue) {
    AppContext context;
    EXPECT_FALSE(isJapanese()) << "English until a language is chosen";
    EXPECT_TRUE(AppLocalizations::setActiveLocale(QLocale(QStringLiteral("ja_JP"))));
    EXPECT_TRUE(isJapanese());
    EXPECT_EQ(AppLocalizations::of().localeName(), "ja");
    EXPECT_FALSE(AppLocalizations::setActiveLocale(QLocale(QStringLiteral("fr_FR"))));
    EXPECT_TRUE(isJapanese()) << "an unsupported locale leaves the choice as it was";
    EXPECT_TRUE(AppLocalizations::setActiveLocale(QLocale(QStringLiteral("en_US"))));
    EXPECT_FALSE(isJapanese());
}

// Japanese chosen in the first context must not carry over to a context created after the first is
// destroyed.
TEST(AppLocalizations, EachContextStartsInEnglish) {
    {
        AppContext first;
        ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QStringLiteral("ja"))));
    }
    AppContext second;
    EXPECT_FALSE(isJapanese());
}

// Texts are compared exactly. The empty-name case shows the name is inserted as given: English
// ends with a space, and Japanese gets two spaces in a row.
TEST(AppLocalizations, MessagesInBothLanguages) {
    const AppLocalizationsEn en;
    const AppLocalizationsJa ja;
    struct Case {
        const char* key;
        QString english, japanese;
        QString expectedEnglish, expectedJapanese;
    };
    const QString name = QStringLiteral("Game(RPG)");
    const Case cases[] = {
        {"t2420", en.t2420_reset_to_registered_default(), ja.t2420_reset_to_registered_default(),
         "Reset to registered equalizer", "登録元イコライザーでリセットする"},
        {"t2421", en.t2421_reset_to_registered_with_name(name), ja.t2421_reset_to_registered_with_name(name),
         "Reset all bands to Game(RPG)", "全バンドを Game(RPG) でリセットする"},
        {"t2421 empty", en.t2421_reset_to_registered_with_name(""),
         ja.t2421_reset_to_registered_with_name(""), "Reset all bands to ", "全バンドを  でリセットする"},
        {"t2054", en.t2054_progress_label(40), ja.t2054_progress_label(40), "Progress: 40%", "進捗: 40%"},
        {"t2056", en.t2056_run_intro_countdown(15), ja.t2056_run_intro_countdown(15),
         "Reboot wait countdown: 15s", "再起動待ち カウント: 15s"},
        {"t2072", en.t2072_prompt_no_audio_input("TV"), ja.t2072_prompt_no_audio_input("テレビ"),
         "No audio input from TV. Do you want to diagnose your HDMI connection?",
         "テレビからの音声入力がありません。HDMI接続を診断しますか？"},
        {"t2073", en.t2073_help_start_from_settings(), ja.t2073_help_start_from_settings(),
         "Hide this message until you quit the app. You can start the HDMI self-test at any time from "
         "Settings > "
         "Help > Start HDMI Self Diagnostic.",
         "アプリ終了までこのメッセージを非表示にします。HDMI接続診断は、いつでも "
         "設定＞ヘルプ＞HDMI接続診断を開始する "
         "から開始できます。"},
        {"t2113", en.t2113_unregister_device_body("My set"), ja.t2113_unregister_device_body("My set"),
         "Are you sure you want to remove \"My set\" from your app's registrations?\n\nYou can always "
         "re-register "
         "it from the \"Register device\" menu after removal. ",
         "「My set」をアプリの登録から削除してもよろしいですか？\n\n削除後も「機器を登録する」メニューから "
         "いつでも再登録できます。"},
        {"t2410", en.t2410_quick_adjust_custom_button(2), ja.t2410_quick_adjust_custom_button(2), "Custom2",
         "カスタム2"},
        {"t2411", en.t2411_quick_adjust_current_mode_message("Movie"),
         ja.t2411_quick_adjust_current_mode_message("Movie"), "(Current sound mode is Movie)",
         "（現在のサウンドモードは Movie です）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.english, c.expectedEnglish);
        EXPECT_EQ(c.japanese, c.expectedJapanese);
    }
}

// Only the beginnings of the long bodies are checked. In Japanese the source text must come first.
// The expected cable name holds two U+200B zero-width spaces before "HDMI", and the Japanese body
// must contain them as well.
TEST(AppLocalizations, OutputCheckBodiesNameTheSourceAndKeepTheCableNameTogether) {
    const AppLocalizationsEn en;
    const AppLocalizationsJa ja;
    const QString source = QStringLiteral("the HDMI-connected device");
    EXPECT_TRUE(en.t2041_output_check_no_input_body(source).startsWith(
        "Audio input from the HDMI-connected device can no longer be detected.\n\nIf playback has stopped on "
        "the "
        "HDMI-connected device, please resume audio playback."));
    const QString present = en.t2042_output_check_has_input_body(source);
    EXPECT_TRUE(
        present.startsWith("Please check if audio from the HDMI-connected device is coming from the neck "
                           "speaker.\n\n"));
    EXPECT_TRUE(present.contains(QStringLiteral("\"Ultra High Speed \u200B\u200BHDMI Cable\"")));
    EXPECT_TRUE(
        ja.t2041_output_check_no_input_body(QStringLiteral("HDMI接続機器")).startsWith("HDMI接続機器"));
    EXPECT_TRUE(ja.t2042_output_check_has_input_body(QStringLiteral("テレビ"))
                    .contains(QStringLiteral("\u200B\u200BHDMI")));
    EXPECT_FALSE(en.t2269_snackbar_swapped().isEmpty());
    // The swapped-snackbar text must exist and must differ between the two catalogues.
    EXPECT_NE(en.t2269_snackbar_swapped(), ja.t2269_snackbar_swapped());
}
