/*
 * Tests the guidance dialog about the PC playback device and the helper that decides whether to
 * show it. Each test finds one set, calls showSpeakerSettingDialogIfNeeded on the home page, and
 * inspects the open dialogs and the global once-per-run flag.
 */
#include "view/setup/windows_speaker_dialog_handler.h"
#include "view/common/controls/my_check_box.h"

#include "setup_app_bench.h"
#include "services/global_state_manager.h"
#include "view/setup/setting_check_row.h"
#include "view/setup/windows_speaker_setting_guidance_dialog.h"
#include "view_model/speaker_setting_notice_notifier.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Lists the open guidance dialogs in the order they opened.
std::vector<WindowsSpeakerSettingGuidanceDialog*> guidance(const SetupAppBench& bench) {
    return bench.dialogs<WindowsSpeakerSettingGuidanceDialog>();
}

}  // namespace

TEST(WindowsSpeakerDialogHandler, TheGuidanceShowsOncePerRunForAReadySetWithTheNoticeOn) {
    SetupAppBench bench(Model::xvq50);
    int closed = 0;
    WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(bench.page(), [&] { ++closed; });
    ASSERT_EQ(guidance(bench).size(), 1u);
    EXPECT_TRUE(globalState().speakerSettingDialogShown);
    // A record change while it is up asks again in vain.
    WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(bench.page(), [&] { ++closed; });
    // The second call gives no new dialog and runs its callback at once, so closed is 1 before any
    // dialog is closed.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(guidance(bench).size(), 1u);

    bench.click(guidance(bench).front()->okButton());
    // OK closes the dialog and runs the first call's callback, bringing the count to 2.
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(guidance(bench).empty());
    // With the run's flag set, a later call shows nothing.
    WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(bench.page());
    EXPECT_TRUE(guidance(bench).empty());
}

TEST(WindowsSpeakerDialogHandler, NothingShowsForASetNotReadyOrWithTheNoticeOff) {
    const struct {
        const char* what;
        std::function<void(SetupAppBench&)> arrange;
    } cases[] = {
        {"neck speaker off", [](SetupAppBench& b) {
             b.tx->connectNeckspeakers(0x00);
             // Two seconds let the app take in the disconnect before the helper is asked.
             b.advance(2s);
         }},
        {"notice off", [](SetupAppBench&) { speakerSettingNoticeProvider().update(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetupAppBench bench(Model::xvq50);
        c.arrange(bench);
        WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(bench.page());
        EXPECT_TRUE(guidance(bench).empty());
        // A dialog not shown leaves the run's flag unset.
        EXPECT_FALSE(globalState().speakerSettingDialogShown);
    }
}

TEST(WindowsSpeakerSettingGuidanceDialog, NamesTheModelsGameEndpointAndStoresTheNegatedBox) {
    const struct {
        Model model;
        const char* title;
        // Whether the dialog shows an example hint differs by model: on for the first two cases,
        // off for the third.
        bool exampleHint;
    } cases[] = {
        {Model::xvq20, "When connecting to a PC, select \"Corvana XV-Q20(Game)\" as the \"Playback\" device.", true},
        {Model::xvq20s, "When connecting to a PC, select \"Corvana XV-Q20S(Game)\" as the \"Playback\" device.", true},
        {Model::xvq50, "When connecting to a PC, select \"Corvana XV-Q50(Game)\" as the \"Playback\" device.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        SetupAppBench bench(c.model);
        WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(bench.page());
        ASSERT_EQ(guidance(bench).size(), 1u);
        WindowsSpeakerSettingGuidanceDialog* dialog = guidance(bench).front();
        EXPECT_EQ(dialog->titleLabel()->text(), c.title);
        EXPECT_EQ(dialog->showsExampleHint(), c.exampleHint);
        EXPECT_FALSE(dialog->doNotShowRow()->box()->isChecked());

        // Checking the box turns the stored notice off, the negation the test is named for.
        bench.click(dialog->doNotShowRow()->title());
        EXPECT_TRUE(dialog->doNotShowRow()->box()->isChecked());
        EXPECT_FALSE(speakerSettingNoticeProvider().state());
        EXPECT_FALSE(globalState().speakerSettingNotice()) << "stored at once";
        EXPECT_TRUE(globalState().speakerSettingDialogShown) << "the box leaves the run's flag alone";
    }
}
