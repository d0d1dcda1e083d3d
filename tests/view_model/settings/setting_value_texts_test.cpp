/*
 * Checks the summary strings SettingValueTexts builds for settings rows, each under both the
 * English and the Japanese locale set through AppLocalizations. Each case wraps its call in a
 * lambda, so the text is built again after every locale switch and reflects the active locale.
 */
#include "view_model/settings/setting_value_texts.h"

#include "holder_test_context.h"
#include "localization/app_localizations.h"

#include <gtest/gtest.h>

#include <functional>

TEST(SettingValueTexts, EachSummaryInBothLanguages) {
    struct Case {
        const char* name;
        std::function<QString()> text;
        const char* english;
        const char* japanese;
    };
    // The rows pin the rounding. Auto-off rounds to the nearest 5 minutes, with halves going up:
    // 2.4 gives OFF, 2.5 gives 5 and 12.6 gives 15. Volume rounds to a whole step, so 2.5 gives 3,
    // and 0 shows OFF. Delays round to 10 ms, so 75 gives 80, 145 gives 150, 14.9 gives 10 and 4.9
    // gives 0. ChatSelector::none gives an empty text.
    const Case cases[] = {
        {"auto off 0", [] { return SettingValueTexts::autoOffDuration(0); }, "OFF", "OFF"},
        {"auto off 2.4", [] { return SettingValueTexts::autoOffDuration(2.4); }, "OFF", "OFF"},
        {"auto off 2.5", [] { return SettingValueTexts::autoOffDuration(2.5); }, "ON(5 min)", "ON(5分)"},
        {"auto off 12.6", [] { return SettingValueTexts::autoOffDuration(12.6); }, "ON(15 min)", "ON(15分)"},
        {"auto off 20", [] { return SettingValueTexts::autoOffDuration(20); }, "ON(20 min)", "ON(20分)"},
        {"volume 0", [] { return SettingValueTexts::notificationVolume(0); }, "OFF", "OFF"},
        {"volume 2.5", [] { return SettingValueTexts::notificationVolume(2.5); }, "3", "3"},
        {"volume 4", [] { return SettingValueTexts::notificationVolume(4); }, "4", "4"},
        {"delays", [] { return SettingValueTexts::audioDelays(0, 75, 150); }, "USB 0 ms : HDMI 80 ms : TV 150 ms",
         "USB 0 ms : HDMI 80 ms : TV 150 ms"},
        {"delays 14.9 and 145", [] { return SettingValueTexts::audioDelays(14.9, 145, 4.9); },
         "USB 10 ms : HDMI 150 ms : TV 0 ms", "USB 10 ms : HDMI 150 ms : TV 0 ms"},
        {"chat USB", [] { return SettingValueTexts::chatSelector(ChatSelector::usbChat); }, "USB(Chat)", "USB(Chat)"},
        {"chat Bluetooth", [] { return SettingValueTexts::chatSelector(ChatSelector::bluetooth); }, "Bluetooth",
         "Bluetooth"},
        {"chat none", [] { return SettingValueTexts::chatSelector(ChatSelector::none); }, "", ""},
    };
    HolderTestContext holders;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ASSERT stops the case if the switch fails, rather than comparing English text against
        // the Japanese expectation.
        ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::English)));
        EXPECT_EQ(c.text(), QString::fromUtf8(c.english));
        ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QLocale::Japanese)));
        EXPECT_EQ(c.text(), QString::fromUtf8(c.japanese));
    }
    // English is restored so that tests run later do not inherit the Japanese locale.
    AppLocalizations::setActiveLocale(QLocale(QLocale::English));
}

