/*
 * End-to-end tests of the self-diagnosis wizard, plus tests of its searching indicator, run on an
 * application bench with virtual time. WizardBench configures the emulated set's input, HDMI
 * Control and log, then opens the intro. Next clicks the one guidance button visible on the
 * current step. Tests move time with advance and observe routes, stack depth, restart and log
 * request counts on the emulated transmitter, and the capture provider's end reason, bytes and
 * progress. Some tests write the shared module's _failIdList, _routeAfterCapture or
 * _accumulatedLog before opening a step, to start from a state an earlier run would leave.
 */
#include "../setup/setup_app_bench.h"
#include "device_log_fixture.h"
#include "model/managers/device_log_capture.h"
#include "self_diagnostic_routes.h"
#include "services/global_state_manager.h"
#include "view/app/snack_bar_area.h"
#include "view/common/controls/my_app_bar.h"
#include "view/common/controls/my_switch.h"
#include "view/common/motion/animated_visibility.h"
#include "view/diagnosis/fail_id_controller_dialog.h"
#include "view/diagnosis/searching_indicator.h"
#include "view/diagnosis/self_diagnostic_capture_view.h"
#include "view/diagnosis/self_diagnostic_detail_screen.h"
#include "view/diagnosis/self_diagnostic_hdmi_control_screen.h"
#include "view/diagnosis/self_diagnostic_hdmi_setup_screen.h"
#include "view/diagnosis/self_diagnostic_intro_screen.h"
#include "view/diagnosis/self_diagnostic_output_check_screen.h"
#include "view/diagnosis/self_diagnostic_progress.h"
#include "view/diagnosis/self_diagnostic_run_screen.h"
#include "view/diagnosis/self_diagnostic_set_picture.h"
#include "view/firmware/firmware_update_screen_updating.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/my_consumer_state.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/self_diagnostic_capture_notifier.h"

#include <QChildEvent>
#include <QToolButton>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Id = SelfDiagnosticId;


// Counts the bars the window's message area puts up: each message is a new bar.
class BarCounter : public QObject {
public:
    // The counter filters the message area's events without consuming them. It must be created
    // before the messages it should count appear.
    explicit BarCounter(SnackBarArea* area) { area->installEventFilter(this); }
    int bars = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Each widget child added to the area counts as one bar. Non-widget children are ignored.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()) ++bars;
        // Returning false lets every event reach the area as usual.
        return false;
    }
};

// The application on home with an `xvq50` set on `selector`, HDMI Control as given and no audio
// channel reported; the wizard opened over home as the banner opens it.
struct WizardBench : SetupAppBench {
    // The prepare callback runs after the selector and HDMI Control are set, so it can change them
    // along with the log settings.
    explicit WizardBench(Selector selector, bool hdmiControl = true,
                         const std::function<void(EmulatedDevice&)>& prepare = {})
        : SetupAppBench(Model::xvq50, [&](EmulatedDevice& tx) {
              tx.settings.selector = static_cast<std::uint8_t>(selector);
              tx.settings.hdmiControl = hdmiControl ? 1 : 0;
              if (prepare) prepare(tx);
          }) {}

    void openWizard() {
        push(kIntro);
        // The 10 ms of virtual time lets the pushed intro settle before the test reads it.
        advance(10ms);
    }
    // The bottom button of the step on show.
    [[nodiscard]] QPushButton* button() const {
        for (auto* candidate : page()->findChildren<QPushButton*>(QStringLiteral("guidanceButton")))
            if (candidate->isVisibleTo(page())) return candidate;
        return nullptr;
    }
    void next() { click(button()); }
    void loseAudio() {
        // A single zero byte as the audio channel status makes the channel unknown again, as the
        // confirmation test checks.
        tx->sendStatus(StatusItemId::audioChannel, QByteArray(1, '\0'));
        advance(50ms);
    }
    // Both counts are read from the emulated transmitter, so they include every request sent since
    // the bench started.
    [[nodiscard]] int logRequests() const { return tx->requestCount(EnmCommand::getDiagnosticInfoRequest); }
    [[nodiscard]] int restarts() const { return tx->requestCount(EnmCommand::rebootRequest); }
    [[nodiscard]] QString countdown() const {
        return page<SelfDiagnosticHdmiSetupScreen>()->countdownLine()->text();
    }
    [[nodiscard]] int stepHeader() const {
        auto* header = page()->findChild<SelfDiagnosticProgress*>();
        // Returns -1 when the current page has no progress header.
        return header ? header->position() : -1;
    }

    // Bound once at construction to the module the application uses, so tests read and write the
    // same fields the wizard sees.
    SelfDiagnosticModule& module = selfDiagnosticModule();
};

}  // namespace

TEST(SelfDiagnosticWizard, RestartCountdownCaptureAndFailurePagesEndToEnd) {
    WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) {
        tx.deviceLog.bytes = deviceLogFixture("healthy.log");
        tx.deviceLog.afterRestart = deviceLogFixture("cec_off.log");
    });
    app.openWizard();
    ASSERT_EQ(app.route(), kIntro);
    EXPECT_EQ(app.stepHeader(), 0);
    EXPECT_FALSE(app.page<SelfDiagnosticIntroScreen>()->audioConfirmed());

    app.next();
    ASSERT_EQ(app.route(), kHdmiSetup);
    EXPECT_EQ(app.navigator().depth(), 2) << "the wizard takes one place on the stack";
    EXPECT_EQ(app.stepHeader(), 2);
    // The hold on 15s after 100 ms, and the readings below, show the displayed seconds are the
    // remaining time rounded up: 14900 ms shows 15s, 14000 ms shows 14s and 100 ms shows 1s.
    EXPECT_EQ(app.countdown(), QStringLiteral("Reboot wait countdown: 15s"));
    EXPECT_EQ(app.page<SelfDiagnosticHdmiSetupScreen>()->remaining(), 15000ms);

    // The restart comes a second after the page's first frame.
    app.advance(100ms);
    EXPECT_EQ(app.page<SelfDiagnosticHdmiSetupScreen>()->remaining(), 14900ms);
    EXPECT_EQ(app.countdown(), QStringLiteral("Reboot wait countdown: 15s"));
    // After 100 + 899 = 999 ms no restart has been requested; the next millisecond reaches one
    // second and brings the single restart.
    app.advance(899ms);
    EXPECT_EQ(app.restarts(), 0);
    app.advance(1ms);
    EXPECT_EQ(app.restarts(), 1);
    EXPECT_EQ(app.page<SelfDiagnosticHdmiSetupScreen>()->remaining(), 14000ms);
    EXPECT_EQ(app.countdown(), QStringLiteral("Reboot wait countdown: 14s"));

    // The transmitter leaves and comes back while the countdown runs; the page stays.
    app.advance(13900ms);
    ASSERT_EQ(app.route(), kHdmiSetup);
    EXPECT_EQ(app.page<SelfDiagnosticHdmiSetupScreen>()->remaining(), 100ms);
    EXPECT_EQ(app.countdown(), QStringLiteral("Reboot wait countdown: 1s"));
    EXPECT_EQ(app.listener.events.filter(QStringLiteral("onDisconnected transmitter")).size(), 1);
    EXPECT_TRUE(isSetReady(app.vm.state())) << "back and ready before the countdown ends";
    EXPECT_EQ(app.logRequests(), 0);

    // The countdown ends: the set is ready, so the capture runs until the device reports 100 %.
    app.advance(100ms);
    EXPECT_EQ(app.logRequests(), 1);
    app.advance(50ms);
    // Each log request returns up to 58 bytes, so the number of requests is the log size divided
    // by 58, rounded up. For example, 116 bytes takes (116 + 57) / 58 = 2 requests and 117 bytes
    // takes 3.
    const int expectedRequests = static_cast<int>((deviceLogFixture("cec_off.log").size() + 57) / 58);
    EXPECT_EQ(app.logRequests(), expectedRequests);
    EXPECT_EQ(selfDiagnosticCaptureProvider().state().endReason, MemoryDiagnosticEndReason::success);
    EXPECT_EQ(selfDiagnosticCaptureProvider().state().rawBytes, deviceLogFixture("cec_off.log"));
    EXPECT_EQ(app.route(), kDetail);
    EXPECT_EQ(app.navigator().depth(), 2);
    // The list comes from the log the set gives after its restart, not the one it held before.
    EXPECT_EQ(app.module._failIdList, (QList<Id>{Id::tvHdmiLinkage, Id::audioInputHDMI, Id::success}));
    EXPECT_EQ(app.module._failIndex, 0);
    EXPECT_EQ(app.module._routeAfterCapture, kDetail);
    EXPECT_EQ(app.logRequests(), expectedRequests) << "nothing more is asked once the capture ended";

    // The failure pages: D06 first; its skippable cause rules out the checks behind it.
    auto* failure = app.page<SelfDiagnosticDetailScreen>();
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->shownId(), Id::tvHdmiLinkage);
    EXPECT_EQ(app.stepHeader(), 4);
    ASSERT_EQ(failure->skipButtons().size(), 1);
    app.click(failure->skipButtons()[0]);
    app.advance(10ms);
    ASSERT_EQ(app.route(), kDetail);
    // Skipping removes these ids from the list before they are shown.
    for (const Id ruledOut : {Id::arcConnection, Id::arcPcm, Id::audioInputTV})
        EXPECT_FALSE(app.module._failIdList.contains(ruledOut));
    EXPECT_EQ(app.page<SelfDiagnosticDetailScreen>()->shownId(), Id::audioInputHDMI);

    // Audio arrives while D10 is shown: the page moves on by itself, once, to the success page.
    app.tx->sendStatus(StatusItemId::audioChannel, QByteArray(1, '\x01'));
    app.advance(100ms);
    auto* done = app.page<SelfDiagnosticDetailScreen>();
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->showsSuccess());
    EXPECT_EQ(app.stepHeader(), 6);
    app.advance(1s);
    EXPECT_TRUE(app.page<SelfDiagnosticDetailScreen>()->showsSuccess()) << "no second move past the success page";

    // Finish returns home, the wizard's single entry gone.
    app.next();
    app.advance(10ms);
    EXPECT_EQ(app.route(), kHome);
    EXPECT_EQ(app.navigator().depth(), 1);
}

// The debug flag is set before the wizard opens, so the intro builds the editor button from it.
TEST(SelfDiagnosticWizard, TheIntroOffersTheFailIdEditorOnlyWithTheDebugToolsOn) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        WizardBench app(Selector::hdmi);
        globalState().diagnosticDebugDisplay = debug;
        app.openWizard();
        auto* editorButton = app.page()->findChild<QPushButton*>(QStringLiteral("failIdEditorButton"));
        ASSERT_EQ(editorButton != nullptr, debug);
        if (!debug) continue;
        EXPECT_EQ(editorButton->text(), QStringLiteral("[NG項目 設定]"));
        app.click(editorButton);
        app.advance(10ms);
        EXPECT_NE(app.host.findChild<FailIdControllerDialog*>(), nullptr);
        EXPECT_EQ(app.route(), kIntro) << "the editor opens over the intro";
    }
}

TEST(SelfDiagnosticWizard, IntroNextFollowsAudioVolumeBalanceAndHdmiControl) {
    struct Case {
        const char* name;
        Selector selector;
        bool audio;
        double volume;
        double balance;
        bool hdmiControl;
        QString to;
        QString afterCapture;
    };
    const Case cases[] = {
        {"hdmi, audio, volume 0", Selector::hdmi, true, 0, 5, true, kConfirm, kOutputCheck},
        {"hdmi, audio, balance at the far end", Selector::hdmi, true, 10, 10, true, kConfirm, kOutputCheck},
        {"hdmi, audio, volume 8, balance 9", Selector::hdmi, true, 8, 9, true, kRun, kOutputCheck},
        {"tv, audio, HDMI Control off", Selector::tv, true, 8, 5, false, kRun, kOutputCheck},
        {"hdmi, no audio", Selector::hdmi, false, 8, 5, true, kHdmiSetup, kDetail},
        {"tv, no audio, HDMI Control off", Selector::tv, false, 8, 5, false, kHdmiControl, kDetail},
        {"usb never confirms audio", Selector::usb, true, 0, 5, true, kHdmiSetup, kDetail},
        {"usb, HDMI Control off", Selector::usb, true, 8, 5, false, kHdmiControl, kDetail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardBench app(c.selector, c.hdmiControl);
        app.vm.updateVolume(c.volume);
        app.vm.updateVolumeBalance(c.balance);
        if (c.audio) app.reportChannel();
        // A wizard left during an earlier capture chose the output check and never used it.
        app.module._routeAfterCapture = c.afterCapture == kDetail ? kOutputCheck : kDetail;
        app.openWizard();
        // With USB selected, audio never counts as confirmed, even when a channel is reported.
        EXPECT_EQ(app.page<SelfDiagnosticIntroScreen>()->audioConfirmed(),
                  c.audio && c.selector != Selector::usb);
        app.next();
        EXPECT_EQ(app.route(), c.to);
        EXPECT_EQ(app.navigator().depth(), 2);
        EXPECT_EQ(app.module._routeAfterCapture, c.afterCapture);
    }
}

TEST(SelfDiagnosticWizard, AudioSeenOnceStaysConfirmedUntilTheInputLeavesHdmiAndTv) {
    WizardBench app(Selector::hdmi);
    app.openWizard();
    auto* intro = app.page<SelfDiagnosticIntroScreen>();
    EXPECT_FALSE(intro->confirmation()->isShown());
    app.reportChannel();
    EXPECT_TRUE(intro->audioConfirmed());
    EXPECT_TRUE(intro->confirmation()->isShown());
    app.loseAudio();
    EXPECT_EQ(app.vm.state().currentAudioChannel(), AudioChannel::unknown);
    EXPECT_TRUE(intro->audioConfirmed()) << "the audio stopped, the confirmation stays";
    // The second argument to updateSelector, the same in all three calls, does not change the
    // confirmation; only the chosen input does.
    app.vm.updateSelector(Selector::tv, true);
    app.advance(50ms);
    EXPECT_TRUE(intro->audioConfirmed());
    app.vm.updateSelector(Selector::usb, true);
    app.advance(50ms);
    EXPECT_FALSE(intro->audioConfirmed());
    EXPECT_FALSE(intro->confirmation()->isShown());
    app.vm.updateSelector(Selector::hdmi, true);
    app.advance(50ms);
    EXPECT_FALSE(intro->audioConfirmed()) << "confirmed again only by new audio";
}

TEST(SelfDiagnosticWizard, ConfirmSettingsSetsVolumeAndBalanceThenCapturesForTheOutputCheck) {
    WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) { tx.deviceLog.bytes = deviceLogFixture("healthy.log"); });
    app.vm.updateVolume(0);
    app.vm.updateVolumeBalance(10);
    app.reportChannel();
    app.openWizard();
    app.next();
    ASSERT_EQ(app.route(), kConfirm);
    EXPECT_EQ(app.stepHeader(), 1);
    app.next();
    EXPECT_EQ(app.route(), kRun);
    // Both settings start away from these values, and Next on the confirm page sets them. Exactly
    // one volume command is sent, carrying 8.
    EXPECT_EQ(app.vm.state().volume(), 8);
    EXPECT_EQ(app.vm.state().volumeBalance(), 5);
    EXPECT_EQ(app.volumesSent(), std::vector<int>{8});
    EXPECT_EQ(app.tx->settings.volumeBalance, 5);
    EXPECT_EQ(app.app->snackBarArea()->text(), QStringLiteral("Volume set to '8' and volume balance set to center."));
    // Half a second is enough for the capture of the healthy log and the move to the output check.
    app.advance(500ms);
    EXPECT_EQ(app.route(), kOutputCheck);
    EXPECT_EQ(app.restarts(), 0) << "no restart when audio already arrives";
}

TEST(SelfDiagnosticWizard, OutputCheckShowsItsThreeForms) {
    // Audio present, then lost and found again: the page follows the channel by itself.
    {
        WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) { tx.deviceLog.bytes = deviceLogFixture("healthy.log"); });
        app.vm.updateVolume(8);
        app.reportChannel();
        app.openWizard();
        app.next();
        ASSERT_EQ(app.route(), kRun);
        app.advance(500ms);
        ASSERT_EQ(app.route(), kOutputCheck);
        auto* page = app.page<SelfDiagnosticOutputCheckScreen>();
        EXPECT_EQ(page->form(), SelfDiagnosticOutputCheckScreen::Form::audio);
        EXPECT_EQ(app.stepHeader(), 6);
        EXPECT_TRUE(page->message()->text().startsWith(
            "Please check if audio from the HDMI-connected device is coming from the neck speaker."));
        EXPECT_TRUE(page->message()->text().contains(QStringLiteral("\"Ultra High Speed \u200B\u200BHDMI Cable\"")));
        // The audio form sits in a connectivity guard frame, while the TV-mode form below does
        // not.
        EXPECT_NE(qobject_cast<SelfDiagnosticConnectivityGuardScreen*>(page->frame()), nullptr);

        app.loseAudio();
        app.advance(10ms);
        EXPECT_EQ(page->form(), SelfDiagnosticOutputCheckScreen::Form::noAudio);
        // The header moves back to step 4 while the output check shows its no-audio form.
        EXPECT_EQ(app.stepHeader(), 4);
        EXPECT_TRUE(page->message()->text().startsWith(
            "Audio input from the HDMI-connected device can no longer be detected."));

        app.reportChannel();
        app.advance(10ms);
        EXPECT_EQ(page->form(), SelfDiagnosticOutputCheckScreen::Form::audio);
        app.next();
        EXPECT_EQ(app.route(), kHome) << "Finish closes the wizard";
        EXPECT_EQ(app.navigator().depth(), 1);
    }
    // The TV in TV mode (D09 listed): the switching advice, even with audio present, and unguarded.
    {
        WizardBench app(Selector::tv, true, [](EmulatedDevice& tx) { tx.deviceLog.bytes = deviceLogFixture("tv_mode.log"); });
        app.vm.updateVolume(8);
        app.reportChannel();
        app.openWizard();
        app.next();
        app.advance(500ms);
        ASSERT_EQ(app.route(), kOutputCheck);
        ASSERT_TRUE(app.module._failIdList.contains(Id::tvTheaterMode));
        auto* page = app.page<SelfDiagnosticOutputCheckScreen>();
        EXPECT_EQ(page->form(), SelfDiagnosticOutputCheckScreen::Form::tvMode);
        EXPECT_EQ(app.stepHeader(), 6);
        EXPECT_TRUE(page->message()->text().startsWith("The TV audio output destination is set to 'TV'."));
        EXPECT_EQ(qobject_cast<SelfDiagnosticConnectivityGuardScreen*>(page->frame()), nullptr);
        // With the set away for two seconds, the unguarded TV-mode form keeps both its form and
        // its button.
        app.tx->setPresent(false);
        app.advance(2s);
        EXPECT_EQ(page->form(), SelfDiagnosticOutputCheckScreen::Form::tvMode);
        EXPECT_NE(app.button(), nullptr) << "not guarded: the button stays while the set is away";
    }
}

TEST(SelfDiagnosticWizard, ATransmitterThatNeverReturnsAbortsOnceAndClosesTheWizard) {
    WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) { tx.staysAwayAfterRestart = true; });
    BarCounter counter(app.app->snackBarArea());
    app.openWizard();
    app.next();
    ASSERT_EQ(app.route(), kHdmiSetup);
    // The set restarts and never returns. Fifteen seconds of countdown plus nine more still shows
    // the setup step with no notice; at 25 seconds the capture ends with a device error and the
    // wizard closes with one notice.
    app.advance(15s);
    EXPECT_EQ(app.route(), kHdmiSetup) << "the ready wait gives the set ten seconds";
    app.advance(9s);
    EXPECT_EQ(app.route(), kHdmiSetup);
    EXPECT_EQ(counter.bars, 0);
    app.advance(1s);
    EXPECT_EQ(selfDiagnosticCaptureProvider().state().endReason, MemoryDiagnosticEndReason::deviceError);
    EXPECT_EQ(app.route(), kHome);
    EXPECT_EQ(app.navigator().depth(), 1);
    EXPECT_EQ(counter.bars, 1) << "the notice shows once";
    EXPECT_TRUE(app.app->snackBarArea()->text().startsWith("The transmitter connection could not be confirmed."));
    EXPECT_EQ(app.logRequests(), 0);
}

TEST(SelfDiagnosticWizard, WithAnEarlierLogAMissingTransmitterIsJudgedOnThatLog) {
    WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) { tx.staysAwayAfterRestart = true; });
    // With a log kept from earlier, the same abort leads to failure pages judged on that log
    // instead of closing the wizard.
    app.module._accumulatedLog = QString::fromUtf8(deviceLogFixture("cec_off.log"));
    app.openWizard();
    app.next();
    app.advance(25s);
    EXPECT_EQ(app.route(), kDetail);
    EXPECT_EQ(app.module._failIdList.first(), Id::tvHdmiLinkage);
    EXPECT_TRUE(app.app->snackBarArea()->text().startsWith("The transmitter connection could not be confirmed."));
}

namespace {

// A set whose log stops after its first two parts.
void stallAfterTwoParts(EmulatedDevice& tx) {
    tx.deviceLog.bytes = deviceLogFixture("cec_off.log");
    tx.deviceLog.repliesBeforeStall = 2;
}

// Audio confirmed at volume 8: Next goes straight to the capture without a restart.
void openTheCaptureWithoutRestart(WizardBench& app) {
    app.vm.updateVolume(8);
    app.reportChannel();
    app.openWizard();
    app.next();
}

}  // namespace

TEST(SelfDiagnosticWizard, AStalledDeviceIsJudgedOnTheBytesSoFarAtThirtySeconds) {
    WizardBench app(Selector::hdmi, true, stallAfterTwoParts);
    openTheCaptureWithoutRestart(app);
    ASSERT_EQ(app.route(), kRun);
    auto* capture = app.page<SelfDiagnosticRunScreen>()->capture();
    app.advance(1s);
    // After a second, three requests have been sent: the two answered ones and a third that
    // stalls.
    EXPECT_EQ(app.logRequests(), 3);
    EXPECT_GT(selfDiagnosticCaptureProvider().state().progress, 0);
    EXPECT_EQ(capture->progressLine()->text(),
              QStringLiteral("Progress: %1%").arg(selfDiagnosticCaptureProvider().state().progress));
    // 1000 + 28999 = 29999 ms with no end reason; one more millisecond reaches 30 seconds and the
    // timeout. The bytes kept are the 2 × 58 = 116 read before the stall.
    app.advance(28'999ms);
    EXPECT_EQ(app.route(), kRun);
    EXPECT_FALSE(selfDiagnosticCaptureProvider().state().endReason);
    app.advance(1ms);
    EXPECT_EQ(selfDiagnosticCaptureProvider().state().endReason, MemoryDiagnosticEndReason::timeout);
    EXPECT_EQ(selfDiagnosticCaptureProvider().state().rawBytes, deviceLogFixture("cec_off.log").left(2 * 58));
    // The accumulated log begins with the captured bytes; 40 bytes lie within the 116 that were
    // read.
    EXPECT_TRUE(app.module._accumulatedLog.startsWith(QString::fromUtf8(deviceLogFixture("cec_off.log").left(40))));
    app.advance(10ms);
    EXPECT_EQ(app.route(), kOutputCheck);
}

TEST(SelfDiagnosticWizard, ACaptureCutByAnUnplugIsJudgedAtOnceOnTheBytesReadBeforeIt) {
    WizardBench app(Selector::hdmi, true, stallAfterTwoParts);
    openTheCaptureWithoutRestart(app);
    ASSERT_EQ(app.route(), kRun);
    app.advance(1s);
    ASSERT_EQ(app.logRequests(), 3);
    const int progress = selfDiagnosticCaptureProvider().state().progress;
    ASSERT_GT(progress, 0);

    app.tx->setPresent(false);
    app.advance(20ms);
    const SelfDiagnosticCaptureState& capture = selfDiagnosticCaptureProvider().state();
    EXPECT_EQ(capture.endReason, MemoryDiagnosticEndReason::disconnected) << "ended at once, not at 30 s";
    EXPECT_EQ(capture.rawBytes, deviceLogFixture("cec_off.log").left(2 * 58));
    // Progress stays at the value it had when the set was unplugged.
    EXPECT_EQ(capture.progress, progress);
    EXPECT_TRUE(
        app.module._accumulatedLog.startsWith(QString::fromUtf8(deviceLogFixture("cec_off.log").left(40))));
    EXPECT_EQ(app.route(), kOutputCheck) << "judged like any other end";
    EXPECT_FALSE(app.app->snackBarArea()->text().startsWith(QStringLiteral("The transmitter")));

    // Back ten seconds later: ready again, and the wizard stays where the evaluation put it.
    app.advance(10s);
    app.tx->setPresent(true);
    app.advance(5s);
    EXPECT_TRUE(isSetReady(app.vm.state()));
    EXPECT_EQ(app.route(), kOutputCheck);
}

TEST(SelfDiagnosticWizard, ACaptureCutBeforeAnyLogArrivedSaysTheTransmitterWasDisconnected) {
    WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) {
        tx.deviceLog.bytes = deviceLogFixture("cec_off.log");
        tx.deviceLog.repliesBeforeStall = 0;
    });
    BarCounter counter(app.app->snackBarArea());
    app.openWizard();
    app.next();
    ASSERT_EQ(app.route(), kHdmiSetup);
    // Within 15 seconds the restart, countdown and ready wait are done, and the single log request
    // is sent; with zero replies allowed it is never answered.
    app.advance(15s);  // restart, countdown, ready: the capture asks for the log
    ASSERT_EQ(app.logRequests(), 1);
    app.advance(500ms);
    ASSERT_EQ(app.route(), kHdmiSetup);

    // The replug cuts the capture with no bytes read, so there is nothing to judge and the wizard
    // closes with exactly one notice.
    app.tx->replug();
    app.advance(20ms);
    EXPECT_EQ(selfDiagnosticCaptureProvider().state().endReason, MemoryDiagnosticEndReason::disconnected);
    EXPECT_TRUE(selfDiagnosticCaptureProvider().state().rawBytes.isEmpty());
    EXPECT_EQ(app.route(), kHome) << "nothing to judge: the wizard closes";
    EXPECT_EQ(counter.bars, 1);
    EXPECT_EQ(
        app.app->snackBarArea()->text(),
        QStringLiteral("The transmitter was disconnected before its log could be read. Please check the "
                       "transmitter connection and run the diagnostic again."));
}

TEST(SelfDiagnosticWizard, ALogEndedWithNothingToJudgeSaysSoNotThatTheTransmitterIsMissing) {
    // An empty device log ends the capture without any disconnect, and the notice differs from the
    // disconnected case.
    WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) { tx.deviceLog.bytes.clear(); });
    BarCounter counter(app.app->snackBarArea());
    app.openWizard();
    app.next();
    ASSERT_EQ(app.route(), kHdmiSetup);
    app.advance(16s);
    ASSERT_EQ(app.logRequests(), 1);
    ASSERT_TRUE(isSetReady(app.vm.state()));
    ASSERT_TRUE(selfDiagnosticCaptureProvider().state().endReason.has_value());
    EXPECT_NE(selfDiagnosticCaptureProvider().state().endReason, MemoryDiagnosticEndReason::disconnected);
    EXPECT_EQ(app.route(), kHome) << "nothing to judge: the wizard closes";
    EXPECT_EQ(counter.bars, 1);
    EXPECT_EQ(app.app->snackBarArea()->text(),
              QStringLiteral("No log to diagnose came from the transmitter. Please run the diagnostic again."));
}

TEST(SelfDiagnosticWizard, ASetStillSendingAtThirtySecondsIsAskedForNothingMore) {
    // A set that serves its log slowly: one byte per part, a tenth of a second per reply.
    WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) {
        tx.deviceLog.bytes = deviceLogFixture("cec_off.log");
        tx.deviceLog.chunkSize = 1;
    });
    app.vm.updateVolume(8);
    app.reportChannel();
    app.tx->faults.replyDelay = 100ms;
    app.openWizard();
    app.next();
    ASSERT_EQ(app.route(), kRun);
    app.advance(30s);
    ASSERT_EQ(selfDiagnosticCaptureProvider().state().endReason, MemoryDiagnosticEndReason::timeout);
    // The end of the capture also stops the link's device-log capture, not only the provider's
    // state.
    EXPECT_FALSE(app.vm.state().tavrionDevice()->deviceLog().captureActive()) << "ended on the link too";
    ASSERT_LT(selfDiagnosticCaptureProvider().state().progress, 100) << "the set still had log to send";
    const int asked = app.logRequests();

    // Through the result page and back on the sound page, for a long while.
    app.advance(1s);
    EXPECT_EQ(app.route(), kOutputCheck);
    app.click(app.button());
    EXPECT_EQ(app.route(), kHome);
    app.advance(10min);
    // Ten virtual minutes add no request beyond those counted at the timeout.
    EXPECT_EQ(app.logRequests(), asked) << "nothing after the part in flight";
}

TEST(SelfDiagnosticWizard, ACaptureRefusedForAFileDownloadStillEndsAtThirtySeconds) {
    WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) {
        tx.deviceLog.bytes = deviceLogFixture("cec_off.log");
        tx.deviceLog.repliesBeforeStall = 1;
    });
    app.module._accumulatedLog = QString::fromUtf8(deviceLogFixture("cec_off.log"));
    // The developer page's download of the log to a file is under way and stalls.
    ASSERT_TRUE(app.vm.getDiagnosticInfoRequest(app.documents->path() + QStringLiteral("/device.log")));
    app.advance(100ms);
    const int downloadRequests = app.logRequests();
    app.vm.updateVolume(8);
    app.reportChannel();
    app.openWizard();
    app.next();
    ASSERT_EQ(app.route(), kRun);
    EXPECT_EQ(app.logRequests(), downloadRequests) << "the link refused the capture";
    // 29900 + 100 ms makes 30 seconds from Next, when the refused capture times out with no bytes
    // and progress 0.
    app.advance(29'900ms);
    EXPECT_EQ(app.route(), kRun);
    EXPECT_EQ(app.page<SelfDiagnosticRunScreen>()->capture()->progressLine()->text(), QStringLiteral("Progress: 0%"));
    app.advance(100ms);
    EXPECT_EQ(selfDiagnosticCaptureProvider().state().endReason, MemoryDiagnosticEndReason::timeout);
    EXPECT_TRUE(selfDiagnosticCaptureProvider().state().rawBytes.isEmpty());
    app.advance(10ms);
    EXPECT_EQ(app.route(), kOutputCheck) << "judged on the earlier log";
}

TEST(SelfDiagnosticWizard, ARerunFromTheFailurePagesReturnsToThem) {
    for (const QString& step : {kHdmiSetup, kRun}) {
        SCOPED_TRACE(step.toStdString());
        WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) { tx.deviceLog.bytes = deviceLogFixture("cec_off.log"); });
        // The failure pages are pushed first and then replaced by a capture step, so the stack
        // keeps depth 2 and the capture returns to the detail route with a list built from the new
        // log.
        app.module._failIdList = {Id::hdmiAvOut, Id::success};
        app.push(kDetail);
        app.replace(step);
        app.advance(30s);
        EXPECT_EQ(app.route(), kDetail);
        EXPECT_EQ(app.navigator().depth(), 2);
        EXPECT_EQ(app.module._failIdList, (QList<Id>{Id::tvHdmiLinkage, Id::audioInputHDMI, Id::success}));
        // Only the HDMI setup step restarts the set; the run step captures directly.
        EXPECT_EQ(app.restarts(), step == kHdmiSetup ? 1 : 0);
    }
}

TEST(SelfDiagnosticWizard, ClosingACaptureStepStopsItsTimersAndKeepsTheChosenPage) {
    for (const QString& step : {kHdmiSetup, kRun}) {
        SCOPED_TRACE(step.toStdString());
        WizardBench app(Selector::hdmi, true, [](EmulatedDevice& tx) {
            tx.deviceLog.bytes = deviceLogFixture("cec_off.log");
            tx.deviceLog.repliesBeforeStall = 0;
        });
        // The chosen route is set before the step opens, and leaving through the app bar's back
        // button must keep it.
        app.module._routeAfterCapture = kOutputCheck;
        app.push(step);
        app.advance(500ms);
        app.click(app.page()->findChild<GuidanceBaseScreen*>()->appBar()->backButton());
        EXPECT_EQ(app.route(), kHome);
        const int restarts = app.restarts();
        const int requests = app.logRequests();
        // A minute after leaving, no further restart or log request has been sent, so the step's
        // timers stopped with it.
        app.advance(60s);
        EXPECT_EQ(app.restarts(), restarts);
        EXPECT_EQ(app.logRequests(), requests);
        EXPECT_EQ(app.route(), kHome);
        EXPECT_EQ(app.module._routeAfterCapture, kOutputCheck);
    }
}

TEST(SelfDiagnosticWizard, HdmiControlSwitchSendsAtOnceAndReturnClosesTheWizard) {
    WizardBench app(Selector::hdmi, false);
    app.openWizard();
    app.next();
    ASSERT_EQ(app.route(), kHdmiControl);
    EXPECT_EQ(app.stepHeader(), 6);
    auto* page = app.page<SelfDiagnosticHdmiControlScreen>();
    EXPECT_FALSE(page->hdmiControl()->switchControl()->value());
    // Toggling the switch sends HDMI Control to the set at once: after 50 ms the emulated setting
    // and the application state are both on.
    page->hdmiControl()->switchControl()->toggle();
    app.advance(50ms);
    EXPECT_EQ(app.tx->settings.hdmiControl, 1);
    EXPECT_TRUE(app.vm.state().cecOnOff());
    EXPECT_TRUE(page->hdmiControl()->switchControl()->value());
    EXPECT_EQ(app.route(), kHdmiControl) << "switching it on does not restart the diagnosis";
    EXPECT_EQ(app.restarts(), 0);
    app.next();
    EXPECT_EQ(app.route(), kHome);
}

TEST(SelfDiagnosticWizard, GuardedStepsShowTheMissingPartWhileTheSetIsAway) {
    WizardBench app(Selector::hdmi);
    app.openWizard();
    auto* guard = app.page<SelfDiagnosticIntroScreen>()->guard();
    EXPECT_EQ(guard->errorMessage(), nullptr);
    EXPECT_NE(app.button(), nullptr);
    // With no neck speaker connected, the guard shows its message and hides the step's button, so
    // button() returns null.
    app.tx->connectNeckspeakers(0);
    app.advance(100ms);
    ASSERT_NE(guard->errorMessage(), nullptr);
    EXPECT_TRUE(guard->errorMessage()->text().startsWith("Neck speaker is not connected."));
    EXPECT_EQ(app.button(), nullptr);
    EXPECT_EQ(app.route(), kIntro) << "the wizard stays open";
    app.tx->connectNeckspeakers(1);
    // Four seconds after reconnecting, the message is gone and the button is back.
    app.advance(4s);
    EXPECT_EQ(guard->errorMessage(), nullptr);
    EXPECT_NE(app.button(), nullptr);
}

TEST(SearchingIndicator, FadesInHoldsAndFadesOutAtANewPlaceEachCycle) {
    // The opacity curve rises linearly to 0.9 over the first quarter of a cycle, holds until three
    // quarters, then falls to 0 over the last quarter. At 0.125 it is halfway up, 0.45. The
    // falling readings use a tolerance for floating-point rounding.
    EXPECT_DOUBLE_EQ(SearchingIndicator::opacityAt(0), 0);
    EXPECT_DOUBLE_EQ(SearchingIndicator::opacityAt(0.125), 0.45);
    EXPECT_DOUBLE_EQ(SearchingIndicator::opacityAt(0.25), 0.9);
    EXPECT_DOUBLE_EQ(SearchingIndicator::opacityAt(0.75), 0.9);
    EXPECT_NEAR(SearchingIndicator::opacityAt(0.875), 0.45, 1e-9);
    EXPECT_NEAR(SearchingIndicator::opacityAt(1.0), 0, 1e-9);

    WizardBench app(Selector::hdmi);
    app.push(kHdmiSetup);
    app.advance(10ms);
    auto* indicator = app.page()->findChild<SearchingIndicator*>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->isRunning());
    // A cycle lasts 3 seconds. The place holds through the middle at 1.5 s and changes once the
    // cycle ends. Each place stays within 0.6 of the centre on both axes, with a scale between 0.9
    // and 1.1.
    for (int cycle = 0; cycle < 4; ++cycle) {
        const QPointF place = indicator->alignment();
        EXPECT_LE(std::abs(place.x()), 0.6);
        EXPECT_LE(std::abs(place.y()), 0.6);
        EXPECT_GE(indicator->scale(), 0.9);
        EXPECT_LE(indicator->scale(), 1.1);
        app.advance(1500ms);
        EXPECT_EQ(indicator->alignment(), place) << "the place holds for the whole cycle";
        app.advance(1500ms);
        EXPECT_NE(indicator->alignment(), place) << "a new place for the next cycle";
    }
    // The QPointer becomes null if the page deletes the indicator, so the check holds whether the
    // indicator is destroyed or only stopped.
    const QPointer<SearchingIndicator> watched(indicator);
    app.replace(kHome);
    app.advance(10ms);
    EXPECT_TRUE(watched.isNull() || !watched->isRunning()) << "the animation stops with the page";
}

// The window dragged through other sizes while the set is looked for: the search sign goes on with its
// sweep, at the point a window left alone shows and at the place it stood.
TEST(SearchingIndicator, KeepsItsSweepThroughResizes) {
    // Three sizes, each followed by 300 ms, starting 700 ms after the page opens. The readings
    // fall at 1000, 1300 and 1600 ms, all inside the first 3-second cycle.
    const QSize sizes[] = {{1366, 700}, {1024, 768}, {1590, 990}};
    const auto indicatorOf = [](WizardBench& app) { return app.page()->findChild<SearchingIndicator*>(); };
    std::vector<double> steadyOpacity;
    {
        WizardBench steady(Selector::hdmi);
        steady.push(kHdmiSetup);
        // The steady bench is never resized. It records the opacity a window left alone shows at
        // the same moments, for comparison.
        steady.advance(700ms);
        for (size_t i = 0; i < std::size(sizes); ++i) {
            steady.advance(300ms);
            steadyOpacity.push_back(indicatorOf(steady)->opacity());
        }
    }
    WizardBench resized(Selector::hdmi);
    resized.push(kHdmiSetup);
    resized.advance(700ms);
    const QPointF place = indicatorOf(resized)->alignment();
    for (size_t i = 0; i < std::size(sizes); ++i) {
        resized.resize(sizes[i]);
        resized.advance(300ms);
        SelfDiagnosticSetPicture* picture = resized.page()->findChild<SelfDiagnosticSetPicture*>();
        ASSERT_NE(picture, nullptr);
        SearchingIndicator* indicator = indicatorOf(resized);
        ASSERT_NE(indicator, nullptr);
        EXPECT_TRUE(indicator->isRunning());
        // Exact equality with the steady bench means a resize neither restarts nor shifts the
        // sweep.
        EXPECT_DOUBLE_EQ(indicator->opacity(), steadyOpacity[i]) << sizes[i].width();
        // The place captured at 700 ms must hold through every resize, because the cycle has not
        // ended.
        EXPECT_EQ(indicator->alignment(), place) << "the place holds for the whole cycle";
    }
}
