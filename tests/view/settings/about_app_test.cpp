/*
 * Tests the about page of the settings inside a full application bench. It covers the tap sequence
 * on the app name that turns the diagnostic state on, the language choice and the notice fetch it
 * causes, which switch rows the host platform and the connected-model flags bring, the
 * speaker-notice switch, and the reset that empties both stores and then ends the process.
 * AboutBench opens the page once when it is constructed and puts a recorder in place of the
 * process exit, so an exit shows up as a recorded code. Time moves only through advance, so every
 * timed outcome is checked after an explicit step.
 */
#include "view/settings/about_app.h"

#include "platform/host_platform.h"
#include "recording_process_exit.h"
#include "services/app_config.h"
#include "services/global_state_manager.h"
#include "view/app/snack_bar_area.h"
#include "view/common/controls/my_switch.h"
#include "view/settings/about_app_screen.h"
#include "view/settings/end_app_dialog.h"
#include "view/settings/init_app_dialog.h"
#include "view/settings/settings_page_bench.h"
#include "view/settings/settings_rows.h"
#include "view/setup/setup_app_bench.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/except_q20_connected_notifier.h"
#include "view_model/morvith_model_connected_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/plimb_menu_highlight_notifier.h"
#include "view_model/setting_sub_display_notifier.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The application on home with an emulated set, the process exit recorded, and the about page open:
// as its own page in the phone layout, in the settings panel on the desktop.
struct AboutBench : SetupAppBench {
    // Provided as the context's ProcessExit, so every exit the application asks for is appended to
    // codes and the test process keeps running.
    std::shared_ptr<RecordingProcessExit> exits = std::make_shared<RecordingProcessExit>();
    // Set when the bench runs the phone size; it decides whether open pushes the page as a route
    // or shows it in the desktop settings panel.
    bool phone;

    explicit AboutBench(QSize view = AppBench::phone, HostPlatform platform = HostPlatform::windows)
        : SetupAppBench(Model::xvq50, {}, Options{.view = view}), phone(view == AppBench::phone) {
        // Registered before open, so the recorder is already in place when the page is built.
        context.provide<ProcessExit>(exits);
        // The platform is set before open because the switch rows of the page depend on it;
        // TheSwitchRowsFollowThePlatformAndTheStickyFlags depends on this order.
        setHostPlatform(platform);
        open();
    }
    // On the phone this opens /home/about_app as a route; on the desktop it selects the about
    // sub-display beside the settings section.
    void open() { openSettingsPage(*this, phone, QStringLiteral("/home/about_app"), SettingSubDisplay::aboutApp); }
    [[nodiscard]] AboutApp* body() const { return host.findChild<AboutApp*>(); }
    // Each click is followed by `apart` of bench time, so seven taps at 100 ms span 700 ms. body()
    // is looked up again for every tap, so a rebuilt page is still reached.
    void tapName(int times, std::chrono::milliseconds apart = 100ms) {
        for (int i = 0; i < times; ++i) {
            click(body()->appNameValue());
            advance(apart);
        }
    }
    // The current snack bar text; the tests compare it with the activation message to tell whether
    // a confirmation was shown.
    [[nodiscard]] QString message() const { return app->snackBarArea()->text(); }
};

}  // namespace

TEST(AboutApp, TheDeveloperPageUnlocksOnlyForExactlySevenTapsWithinThreeSeconds) {
    struct Case {
        const char* name;
        int taps;
        std::chrono::milliseconds apart;
        bool unlocked;
    };
    // The unlock needs exactly kUnlockTaps taps inside one three-second window. At 800 ms apart
    // the taps fall at 0, 800, 1600 and 2400 ms inside the window, and the fifth comes at 3200 ms.
    const Case cases[] = {
        {"seven quick taps", AboutApp::kUnlockTaps, 100ms, true},
        {"one tap short", AboutApp::kUnlockTaps - 1, 100ms, false},
        {"one tap more", AboutApp::kUnlockTaps + 1, 100ms, false},
        // The window ends after the fourth tap: 4 and 3 never add up to seven.
        {"slow taps", AboutApp::kUnlockTaps, 800ms, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AboutBench bench;
        bench.tapName(c.taps, c.apart);
        // The 3 s step lets any open window close; after it the tap count must read zero in every
        // case, whether or not the unlock happened.
        bench.advance(3s);
        EXPECT_EQ(diagnosticProvider().state(), c.unlocked);
        EXPECT_EQ(bench.body()->tapCount(), 0);
        // In the phone layout the confirmation message appears exactly when the unlock happens.
        EXPECT_EQ(bench.message() == QStringLiteral("Diagnostic functionality has been activated."), c.unlocked);
    }
}

TEST(AboutApp, ARoundOfTapsStartsAfreshOnceItsWindowEnded) {
    AboutBench bench;
    // Three taps and a closed window must leave nothing behind: if the 3 were carried over, the
    // next seven taps would make ten, fail the exact-seven rule and leave the state off.
    bench.tapName(3);
    bench.advance(3s);
    EXPECT_FALSE(diagnosticProvider().state());
    bench.tapName(AboutApp::kUnlockTaps);
    bench.advance(3s);
    EXPECT_TRUE(diagnosticProvider().state());
}

TEST(AboutApp, OnTheDesktopTheUnlockAddsTheSectionWithoutAMessage) {
    // On the desktop the page sits in the settings panel, so the assert makes sure the panel
    // really shows it before the taps.
    AboutBench bench(AppBench::desktop);
    ASSERT_NE(bench.body(), nullptr);
    bench.tapName(AboutApp::kUnlockTaps);
    bench.advance(3s);
    EXPECT_TRUE(diagnosticProvider().state());
    // The desktop unlock still turns the diagnostic state on, but the phone's snack bar
    // confirmation is not expected here.
    EXPECT_NE(bench.message(), QStringLiteral("Diagnostic functionality has been activated."));
}

TEST(AboutApp, TapsOfABodyThatWasRemovedCountForNothing) {
    AboutBench bench;
    bench.tapName(AboutApp::kUnlockTaps);
    // Popping removes the page while its tap window is still open; the 5 s that follow would let
    // any leftover timer run, and the state must stay off.
    bench.navigator().pop();
    bench.advance(5s);
    EXPECT_EQ(bench.host.findChild<AboutApp*>(), nullptr);
    EXPECT_FALSE(diagnosticProvider().state());
}

TEST(AboutApp, ChoosingALanguageStoresItAndRefreshesTheNoticesOnlyWhenItChanged) {
    AboutBench bench;
    // QStringList::filter matches substrings, so this counts every request whose URL contains the
    // notice endpoint; each refresh of the notices adds one.
    const auto noticeFetches = [&bench] { return bench.http->requests.filter(AppConfig::zebPushNotifyUrl()).size(); };
    EXPECT_EQ(bench.body()->languageValue()->text(), "English/英語");
    bench.click(bench.body()->languageRow());
    ASSERT_TRUE(bench.body()->languageExpanded());
    const auto before = noticeFetches();

    // Choosing the language that is already in force must not fetch the notices again.
    bench.click(bench.body()->languageOption(QStringLiteral("en")));
    EXPECT_EQ(noticeFetches(), before) << "the language in force changes nothing";

    // Switching to ja stores it under the language key and causes exactly one more notice fetch.
    // The value label then shows the Japanese text.
    bench.click(bench.body()->languageOption(QStringLiteral("ja")));
    EXPECT_EQ(bench.settings->getString(QStringLiteral("language")), QStringLiteral("ja"));
    EXPECT_EQ(noticeFetches(), before + 1);
    EXPECT_EQ(bench.body()->languageValue()->text(), "日本語/Japanese");
    EXPECT_TRUE(bench.body()->languageExpanded()) << "the row stays open across the rebuild";
}

TEST(AboutApp, TheSwitchRowsFollowThePlatformAndTheStickyFlags) {
    struct Case {
        const char* name;
        HostPlatform platform;
        bool otherModelSeen;
        bool morvithSeen;
        bool notice;
        bool periodicCheck;
        bool mascot;
    };
    // In these cases the notice switch appears only on Windows. The periodic check needs another
    // model to have been seen and is absent on the phone system. The two mascot switches follow
    // the morvith flag on every platform.
    const Case cases[] = {
        {"windows, only the first model seen", HostPlatform::windows, false, false, true, false, false},
        {"windows, another model seen", HostPlatform::windows, true, false, true, true, false},
        {"linux desktop, everything seen", HostPlatform::gnuLinux, true, true, false, true, true},
        {"phone system, everything seen", HostPlatform::android, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The emulated set is the second generation: the flags are set here, for the page to show.
        AboutBench bench(AppBench::phone, c.platform);
        // The page is closed while the flags are overridden and then opened again, so the rows
        // that are built reflect this case's flags alone.
        bench.navigator().pop();
        exceptQ20ConnectedNotifier().setState(c.otherModelSeen);
        morvithModelConnectedNotifier().setState(c.morvithSeen);
        bench.open();
        AboutApp* body = bench.body();
        EXPECT_EQ(body->noticeSwitch() != nullptr, c.notice);
        EXPECT_EQ(body->periodicCheckSwitch() != nullptr, c.periodicCheck);
        EXPECT_EQ(body->plimbAppearanceSwitch() != nullptr, c.mascot);
        EXPECT_EQ(body->plimbAnimationSwitch() != nullptr, c.mascot);
    }
}

TEST(AboutApp, TheMascotRowsAppearWhileThePageIsOpenAndBlinkWhileHighlighted) {
    AboutBench bench;
    // setState(false) hides the mascot rows on the open page. update() then recomputes the flag
    // from the connected set, and the rows must appear without reopening the page.
    morvithModelConnectedNotifier().setState(false);
    bench.advance(10ms);
    EXPECT_EQ(bench.body()->plimbAppearanceSwitch(), nullptr);
    morvithModelConnectedNotifier().update();
    bench.advance(10ms);
    ASSERT_NE(bench.body()->plimbAppearanceSwitch(), nullptr);
    EXPECT_FALSE(bench.body()->plimbRowsBlinking());
    // A highlight starts the rows blinking at once; by 3 s later the blinking must have stopped on
    // its own.
    plimbMenuHighlightProvider().highlight();
    EXPECT_TRUE(bench.body()->plimbRowsBlinking());
    bench.advance(3s);
    EXPECT_FALSE(bench.body()->plimbRowsBlinking());
}

TEST(AboutApp, TheNoticeSwitchIsStoredAndDecidesWhetherTheGuidanceMayComeBackInThisRun) {
    AboutBench bench;
    MySwitchListTile* notice = bench.body()->noticeSwitch();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(speakerSettingNoticeProvider().state());
    // Turning the notice off clears the provider, stores false and marks the guidance dialog as
    // shown, so it does not come back in this run. Turning it on again stores true and clears that
    // mark.
    bench.click(notice);
    EXPECT_FALSE(speakerSettingNoticeProvider().state());
    EXPECT_EQ(bench.settings->getBool(QStringLiteral("speakerSettingNotice")), false);
    EXPECT_TRUE(globalState().speakerSettingDialogShown);
    EXPECT_FALSE(notice->switchControl()->value());
    bench.click(notice);
    EXPECT_EQ(bench.settings->getBool(QStringLiteral("speakerSettingNotice")), true);
    EXPECT_FALSE(globalState().speakerSettingDialogShown);
}

TEST(AboutApp, ResetClearsBothStoresAndTheListWritesNothingAfterAndExitsAfterTheLastOk) {
    AboutBench bench;
    // The bench starts with a registered set list and its secure entry, so the reset has something
    // to clear.
    ASSERT_FALSE(tavrionListManager().isEmpty());
    ASSERT_TRUE(bench.secure->entry(QStringLiteral("list")).has_value());
    // A change of the set waits to be written with the list when the reset starts.
    bench.vm.updateVolume(9, false);
    // The volume change made above must not be written after the reset starts; the empty stores
    // checked below prove that it was not.
    bench.click(bench.body()->initAppRow());
    auto asked = bench.dialogs<InitAppDialog>();
    ASSERT_EQ(asked.size(), 1u);
    // OK on the first dialog runs the reset. Both stores and the list must then be empty and the
    // end dialog shown, with no exit recorded yet.
    bench.click(asked.front()->okButton());

    EXPECT_TRUE(bench.settings->keys().isEmpty());
    EXPECT_TRUE(bench.secure->isEmpty());
    EXPECT_TRUE(tavrionListManager().isEmpty());
    auto ended = bench.dialogs<EndAppDialog>();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(bench.exits->codes.empty()) << "the process ends only after the last OK";

    // The set keeps reporting and the user keeps changing things: nothing reaches either store.
    const int settingsWrites = bench.settings->writeCount();
    // Write counts are compared as well as contents, so even a write that stores an empty value
    // after the reset would be caught.
    const int secureWrites = bench.secure->writeCount();
    bench.tx->reportBattery(30);
    speakerSettingNoticeProvider().update(false);
    bench.advance(2s);
    EXPECT_EQ(bench.settings->writeCount(), settingsWrites);
    EXPECT_EQ(bench.secure->writeCount(), secureWrites);
    EXPECT_TRUE(bench.settings->keys().isEmpty());
    EXPECT_TRUE(bench.secure->isEmpty());

    bench.click(ended.front()->okButton());
    // Only the end dialog's OK exits the process, once and with code 0.
    EXPECT_EQ(bench.exits->codes, std::vector<int>{0});
}

TEST(AboutApp, CancellingTheResetChangesNothing) {
    AboutBench bench;
    const QStringList keys = bench.settings->keys();
    const auto list = bench.secure->entry(QStringLiteral("list"));
    bench.click(bench.body()->initAppRow());
    auto asked = bench.dialogs<InitAppDialog>();
    ASSERT_EQ(asked.size(), 1u);
    bench.click(asked.front()->cancelButton());
    // One second is given for any delayed work the cancel might start; the keys, the secure list
    // and the set list must all be unchanged.
    bench.advance(1s);
    EXPECT_EQ(bench.settings->keys(), keys);
    EXPECT_EQ(bench.secure->entry(QStringLiteral("list")), list);
    EXPECT_FALSE(tavrionListManager().isEmpty());
    EXPECT_TRUE(bench.dialogs<EndAppDialog>().empty());
    EXPECT_TRUE(bench.exits->codes.empty());
    // The stores still take what the user changes.
    speakerSettingNoticeProvider().update(false);
    bench.advance(10ms);
    EXPECT_EQ(bench.settings->getBool(QStringLiteral("speakerSettingNotice")), false);
}

TEST(AboutApp, AStoreThatFailsEndsTheResetWithAMessageAndTheApplicationRuns) {
    // Runs once with the settings store failing and once with the secure store failing. Either
    // failure must end the reset with the error message, with no end dialog and no exit, and the
    // about page must stay up.
    for (const bool settingsFail : {true, false}) {
        SCOPED_TRACE(settingsFail ? "settings store fails" : "secure store fails");
        AboutBench bench;
        (settingsFail ? bench.settings->completions() : bench.secure->completions())
            .failWritesWith(QStringLiteral("disk full"));
        bench.click(bench.body()->initAppRow());
        auto asked = bench.dialogs<InitAppDialog>();
        ASSERT_EQ(asked.size(), 1u);
        bench.click(asked.front()->okButton());
        bench.advance(1s);
        EXPECT_EQ(bench.message(), "The app could not be initialized. Please restart the app and try again.");
        EXPECT_TRUE(bench.dialogs<EndAppDialog>().empty());
        EXPECT_TRUE(bench.exits->codes.empty());
        EXPECT_NE(bench.page<AboutAppScreen>(), nullptr) << "the page stays up";
    }
}
