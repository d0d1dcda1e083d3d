/*
 * Drives the USB game speaker check page through the app. CheckPageBench plugs one emulated set
 * with a chosen selector byte, lets the app settle on home for four seconds, and then pushes the
 * page. Each test clicks controls and moves the simulated clock with advance. Volume writes are
 * read back from the requests the emulated transmitter recorded. reportChannel makes the set
 * report an audio channel, so that a run can see input.
 */
#include "view/setup/usb_game_speaker_check_screen.h"

#include "services/setup/test_tone.h"
#include "services/wav_file_manager.h"
#include "setup_app_bench.h"
#include "view/common/controls/my_slider.h"
#include "view/common/motion/animated_visibility.h"
#include "view/dialogs/frameless_dialog.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/setup/usb_game_speaker_check_run.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr const char* kRoute = "/home/usb_game_speaker_check/top";

struct CheckPageBench : SetupAppBench {
    // The selector byte is written into the emulated settings before the set is found. The tests
    // treat 0 as USB and 1 as HDMI, as the selector step's text and the switch assertion show.
    explicit CheckPageBench(Model model, std::uint8_t selector = 0)
        : SetupAppBench(model, [selector](EmulatedDevice& tx) { tx.settings.selector = selector; }) {
        // Pushed only after SetupAppBench has found the set, so the page opens above home with the
        // selector already known.
        push(QString::fromLatin1(kRoute));
    }
    [[nodiscard]] UsbGameSpeakerCheckScreen* screen() const { return page<UsbGameSpeakerCheckScreen>(); }
    [[nodiscard]] QPushButton* doneButton() const { return screen()->guard()->frame()->button(); }
    // The test tone's file in the documents folder; tests check it no longer exists once a run
    // ends or the page is left.
    [[nodiscard]] QString wavPath() const { return documents->filePath(QString::fromLatin1(WavFileManager::fileName)); }
};

}  // namespace

TEST(UsbGameSpeakerCheckScreen, TheSelectorStepLeadsAnXvQ50ToUsbAndStaysOnceLatched) {
    CheckPageBench bench(Model::xvq50, /*hdmi*/ 1);
    UsbGameSpeakerCheckScreen* page = bench.screen();
    ASSERT_NE(page, nullptr);
    // With the set on HDMI the selector step is step 1, so the remaining steps are numbered from 2
    // and the main block waits until the set is on USB.
    EXPECT_TRUE(page->selectorStep()->isVisible());
    EXPECT_EQ(page->selectorStepText(), "Switch to USB selector.\n(Current selector: HDMI)");
    EXPECT_FALSE(page->mainBlock()->isShown());
    EXPECT_EQ(page->stepNumbers(), QStringList({"2. ", "3. ", "4. ", "5. "}));
    EXPECT_EQ(page->stepTexts().at(2), "[PC] Select \"Corvana XV-Q50 (Game)\".");
    EXPECT_EQ(page->stepTexts().at(3),
              "Select the \"Run automatic diagnosis\" below. \n→ A test sound will be played from the neck "
              "speaker for about 5 seconds to automatically diagnose the settings.");

    bench.click(page->selectorButton());
    // Six seconds outlasts the five-second loading dialog that the selector change opens.
    bench.advance(6s);
    EXPECT_EQ(bench.tx->settings.selector, 0) << "the set was switched to USB";
    EXPECT_TRUE(page->selectorStep()->isVisible());
    // Once the set is on USB the step stays visible but at half opacity with its button disabled,
    // and the main block and run button open.
    EXPECT_DOUBLE_EQ(page->selectorStepOpacity(), 0.5);
    EXPECT_FALSE(page->selectorButton()->isEnabled());
    EXPECT_TRUE(page->mainBlock()->isShown());
    EXPECT_TRUE(page->runButton()->isEnabled());
}

TEST(UsbGameSpeakerCheckScreen, OtherModelsGetNoSelectorStepAndRunOnlyOnUsb) {
    const struct {
        const char* what;
        Model model;
        std::uint8_t selector;
        bool runnable;
    } cases[] = {
        {"xvq20s on HDMI", Model::xvq20s, 1, false},
        {"xvq20s on USB", Model::xvq20s, 0, true},
        {"xvq50 already on USB", Model::xvq50, 0, true},
    };
    // Without the selector step the numbering starts at 1 in each case, and only a selector of 0
    // makes the run button usable.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CheckPageBench bench(c.model, c.selector);
        UsbGameSpeakerCheckScreen* page = bench.screen();
        EXPECT_FALSE(page->selectorStep()->isVisible());
        EXPECT_TRUE(page->mainBlock()->isShown());
        EXPECT_EQ(page->stepNumbers(), QStringList({"1. ", "2. ", "3. ", "4. "}));
        EXPECT_EQ(page->runButton()->isEnabled(), c.runnable);
        EXPECT_EQ(bench.doneButton(), nullptr) << "no Done before a passed run";
    }
}

TEST(UsbGameSpeakerCheckScreen, TheLoadingDialogCoversSelectorChangesToAndFromUsbForFiveSeconds) {
    CheckPageBench bench(Model::xvq50, /*hdmi*/ 1);
    UsbGameSpeakerCheckScreen* page = bench.screen();

    // Neither HDMI nor TV is USB, so this change opens no loading dialog.
    bench.vm.updateSelector(Selector::tv, true);
    bench.advance(100ms);
    EXPECT_FALSE(page->loadingDialogShown()) << "HDMI to TV involves no USB";

    bench.vm.updateSelector(Selector::usb, true);
    bench.advance(100ms);
    ASSERT_TRUE(page->loadingDialogShown());
    bench.advance(4000ms);
    // A second change restarts the five seconds.
    bench.vm.updateSelector(Selector::hdmi, true);
    // This is 8.6 seconds after the USB change but only 4.5 after the HDMI one, so the dialog
    // still showing proves the restart; it is reused, not stacked.
    bench.advance(4500ms);
    EXPECT_TRUE(page->loadingDialogShown());
    EXPECT_EQ(bench.dialogs<FramelessDialog>().size(), 1u);

    // Something opened over it stays when the loading dialog's time is up.
    auto* other = new MySimpleDialog(QStringLiteral("Other"), QStringLiteral("stays"));
    showCenteredModalDialogWithBackdrop(page, other);
    // 600 ms more puts the HDMI change 5.1 seconds back, past the five seconds.
    bench.advance(600ms);
    EXPECT_FALSE(page->loadingDialogShown());
    // Only the loading dialog goes; the dialog opened over it and the route stay.
    EXPECT_TRUE(bench.dialogs<FramelessDialog>().empty());
    EXPECT_EQ(bench.dialogs<MySimpleDialog>().size(), 1u);
    EXPECT_EQ(bench.route(), kRoute);
}

TEST(UsbGameSpeakerCheckScreen, APassedRunPlaysTheToneQuietlyPutsEverythingBackAndOffersDone) {
    CheckPageBench bench(Model::xvq50);
    UsbGameSpeakerCheckScreen* page = bench.screen();
    // A recording set before the run, compared after it so the tone file the run writes does not
    // replace it.
    const QByteArray recording = QByteArrayLiteral("RIFF-the-users-own-take");
    wavFileManager().setRecording(recording);
    // A volume of 9 differs from the tone's step 1, so the restore at the end can be told apart
    // from the tone's own volume.
    bench.vm.updateVolume(9, true);
    bench.advance(100ms);

    bench.click(page->runButton());
    EXPECT_TRUE(page->run().running());
    EXPECT_FALSE(page->runButton()->isEnabled());
    EXPECT_EQ(bench.volumesSent().back(), 1) << "the tone plays at step 1";
    const FakePlayerScript& player = *bench.players->script;
    EXPECT_EQ(player.plays, 1);
    EXPECT_EQ(player.playedBytes, TestTone::buildSineWaveWavBytes());

    bench.advance(2500ms);
    // After 2.5 seconds the progress is near half, matching a five-second run.
    EXPECT_NEAR(page->run().progress(), 0.5, 0.02);
    // The report arrives mid-run, which is what lets this run pass; reportChannel itself adds 50
    // ms.
    bench.reportChannel();
    bench.advance(2500ms);

    EXPECT_FALSE(page->run().running());
    EXPECT_FALSE(player.playing);
    EXPECT_FALSE(QFileInfo::exists(bench.wavPath())) << "the temporary file is gone";
    EXPECT_EQ(page->resultText()->text(), "Settings have been confirmed correctly.");
    EXPECT_FALSE(page->runButton()->isEnabled());
    EXPECT_EQ(bench.volumesSent().back(), 9) << "the set's own volume comes back";
    EXPECT_EQ(wavFileManager().recording(), recording) << "the microphone test keeps its take";

    ASSERT_NE(bench.doneButton(), nullptr);
    EXPECT_EQ(bench.doneButton()->text(), "Done");
    QSignalSpy closed(page, &UsbGameSpeakerCheckScreen::closedWithResult);
    bench.click(bench.doneButton());
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed.at(0).at(0).toBool(), true);
    EXPECT_EQ(bench.route(), "/home");
}

TEST(UsbGameSpeakerCheckScreen, AChannelSeenOnHdmiBeforeTheSwitchDoesNotPassAndARerunCan) {
    CheckPageBench bench(Model::xvq50, /*hdmi*/ 1);
    UsbGameSpeakerCheckScreen* page = bench.screen();
    bench.reportChannel();  // audio on HDMI
    bench.click(page->selectorButton());
    bench.advance(6s);
    ASSERT_EQ(bench.vm.state().selector(), Selector::usb);
    // The state still holds a known channel after the switch, yet the run below fails, so a
    // channel known before the run is not enough to pass.
    ASSERT_NE(bench.vm.state().currentAudioChannel(), AudioChannel::unknown);

    bench.click(page->runButton());
    bench.advance(5s);
    EXPECT_EQ(page->resultText()->text(),
              "Audio input for \"Corvana XV-Q50 (Game)\" could not be verified. Please start over.");
    EXPECT_TRUE(page->runButton()->isEnabled());
    EXPECT_EQ(bench.doneButton(), nullptr);

    bench.click(page->runButton());
    EXPECT_TRUE(page->resultText()->text().isEmpty()) << "a new run clears the last result";
    bench.advance(1s);
    bench.reportChannel();
    bench.advance(4s);
    EXPECT_EQ(page->run().result(), true);
}

TEST(UsbGameSpeakerCheckScreen, LeavingOrTouchingTheVolumeMidRunIsRespected) {
    const struct {
        const char* what;
        bool leave;
        bool moveVolume;
        // A lastVolume of -1 means the case checks the dragged volume instead of a fixed one.
        int lastVolume;
    } cases[] = {
        {"leaving mid-run stops at once and restores", true, false, 9},
        {"the user's new volume stays", false, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CheckPageBench bench(Model::xvq50);
        UsbGameSpeakerCheckScreen* page = bench.screen();
        wavFileManager().setRecording(std::nullopt);
        bench.vm.updateVolume(9, true);
        bench.advance(100ms);
        bench.click(page->runButton());
        bench.advance(1s);
        if (c.moveVolume) {
            MySlider* slider = page->volumeSlider();
            // Places a point at v/16 of the slider's width on its middle row, so at(1) presses
            // near the left and at(12) releases three quarters across.
            const auto at = [&](double v) { return QPoint(qRound(slider->width() * v / 16.0), slider->height() / 2); };
            QTest::mousePress(slider, Qt::LeftButton, {}, at(1));
            QTest::mouseMove(slider, at(12));
            QTest::mouseRelease(slider, Qt::LeftButton, {}, at(12));
            bench.advance(50ms);
        }
        if (c.leave) {
            bench.navigator().pop();
            bench.advance(10ms);
            EXPECT_FALSE(bench.players->script->playing) << "the tone stops with the page";
            EXPECT_FALSE(QFileInfo::exists(bench.wavPath()));
            // Six seconds more passes the run's end, and the last volume sent must still be the
            // restored 9.
            bench.advance(6s);
        } else {
            bench.advance(5s);
        }
        if (c.lastVolume >= 0) {
            EXPECT_EQ(bench.volumesSent().back(), c.lastVolume);
        } else {
            // The drag's volume reached the set, no restore to 9 followed it, and the view model
            // holds the value the set was last sent.
            EXPECT_GT(bench.volumesSent().back(), 1) << "the drag reached the set";
            EXPECT_NE(bench.volumesSent().back(), 9) << "the old volume does not overwrite the user's";
            EXPECT_DOUBLE_EQ(bench.vm.state().volume(), bench.volumesSent().back());
        }
        EXPECT_FALSE(wavFileManager().recording().has_value()) << "no take before, none after";
    }
}
