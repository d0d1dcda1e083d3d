/*
 * Tests the microphone-test keys, the progress label and the playback path of the sound page,
 * using emulated sets and fake audio devices. MicBench extends HomeControlsBench: it provides a
 * temporary documents folder and fake recorder and player factories through the context,
 * initialises the WAV manager and then connects a ready set. Tests press the keys through
 * onMicRecordPressed and onMicPlayStopPressed, advance the bench clock, and read the mic test
 * service's stage. Selector and chat-selector reports are injected through the emulated
 * transmitter. Dialogs and snack bars that appear are found through the bench and answered with
 * simulated clicks.
 */
#include "view/home/mic_test_widgets.h"

#include "fake_audio_player.h"
#include "fake_audio_recorder.h"
#include "home_controls_bench.h"
#include "services/mic_test_service.h"
#include "services/wav_file_manager.h"
#include "temp_documents_folder.h"
#include "view/dialogs/bluetooth_classic_not_connected_dialog.h"
#include "view/dialogs/mic_test_selector_change_dialog.h"
#include "view_model/color_roles.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Only the start of the playback hint is matched, so notices() counts the hint whatever model name
// follows in the rest of its text.
const char* const kNotice = "If you cannot hear the playback sound";

// A ready second-generation set, fake audio devices that offer its chat microphone, and the sound
// page's place for the keys.
struct MicBench : HomeControlsBench {
    std::shared_ptr<TempDocumentsFolder> documents = std::make_shared<TempDocumentsFolder>();
    std::shared_ptr<FakeAudioRecorderFactory> recorders = std::make_shared<FakeAudioRecorderFactory>();
    std::shared_ptr<FakeAudioPlayerFactory> players = std::make_shared<FakeAudioPlayerFactory>();
    std::shared_ptr<EmulatedDevice> tx;

    MicBench() {
        context.provide<DocumentsFolder>(documents);
        context.provide<AudioRecorderFactory>(recorders);
        context.provide<AudioPlayerFactory>(players);
        // This is the only input device the fake recorder offers to the microphone test.
        recorders->script->devices = {{QStringLiteral("mic-1"), QStringLiteral("Headset (Corvana XV-Q50 (Chat))")}};
        wavFileManager().init();
        tx = connectReadySet();
        window.show();
    }
    // The stage comes straight from the mic test service, not from any widget, so it reflects what
    // the service is doing even when no key is shown.
    [[nodiscard]] ProcessingState stage() const { return micTestServiceProvider().state().stage(); }
    // Records two seconds, so there is something to play.
    void recordTwoSeconds() {
        onMicRecordPressed(home);
        // An ASSERT inside a helper returns only from the helper, not from the calling test; the
        // test carries on after a failure here.
        ASSERT_EQ(stage(), ProcessingState::recording);
        run(2'000ms);
        onMicPlayStopPressed(home);
        // The short run lets the stop take effect before the stage is checked.
        run(10ms);
        ASSERT_EQ(stage(), ProcessingState::stop);
    }
    // The set reports its input as `selector` (its own selector key).
    void setReportsInput(int selector) {
        // In these tests a report of 0 ends as USB and a report of 1 as HDMI, as the selector
        // checks further down show.
        tx->sendReport(commandId(NotificationId::selector), QByteArray(1, static_cast<char>(selector)));
        run(20ms);
    }
    // The set reports Bluetooth as the chat input in use.
    void setReportsChatOnBluetooth() {
        tx->sendReport(commandId(EnmCommand::setChatSelectorResponse), QByteArray(1, '\x03'));
        run(20ms);
    }
    [[nodiscard]] int notices() const {
        int count = 0;
        // Each bar that starts with the hint text adds one, because the bool converts to 0 or 1.
        for (const auto& bar : snackBars.shown) count += bar.content.text.startsWith(QLatin1String(kNotice));
        return count;
    }
};

// Only uuid, model and region are set; every other field keeps its default. Tests use this to
// choose between the cindral look and the common look.
TavrionModel editionSet(Model model, Region region) {
    return TavrionModel({.uuid = QStringLiteral("LOOK"), .model = model, .region = region});
}

}  // namespace

TEST(MicTestWidgets, KeysShowTheirPictureAndStateTextForEveryStageInBothLooks) {
    HomeControlsBench bench;
    using S = ProcessingState;
    using T = MicTestButtonType;
    struct Case {
        T type;
        S stage;
        bool cindral;
        const char* icon;
        bool tinted;
        bool plate;
        const char* blinking;
    };
    const char* mic = "images/023_013_microphone.png";
    const char* play = "images/025_014_playback_recording_data.png";
    const char* running = "images/024_013_microphone_recording_running.png";
    // In the cindral look, tint and plate depend on the stage. For example, the record key is
    // tinted and plated at initial and at stop, but has neither while recording.
    const Case cases[] = {
        {T::record, S::initial, false, mic, false, false, nullptr},
        {T::record, S::recording, false, mic, false, false, "Recording"},
        {T::record, S::playing, false, mic, false, false, "Playing"},
        {T::playStop, S::initial, false, play, false, false, nullptr},
        {T::playStop, S::stop, false, play, false, false, nullptr},
        {T::playStop, S::recording, false, running, false, false, nullptr},
        {T::record, S::initial, true, mic, true, true, nullptr},
        {T::record, S::stop, true, mic, true, true, nullptr},
        {T::record, S::recording, true, mic, false, false, "Recording"},
        {T::playStop, S::initial, true, play, false, false, nullptr},
        {T::playStop, S::stop, true, play, true, true, nullptr},
        {T::playStop, S::playing, true, running, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(enumText(c.type) + QLatin1Char(' ') + enumText(c.stage) +
                                (c.cindral ? " cindral" : " normal")));
        const TavrionModel set = editionSet(Model::xvq20s, c.cindral ? Region::cindral : Region::common);
        // The sound page gives the record key an action unless a test runs, the play key unless
        // nothing was recorded yet.
        const bool enabled = c.type == T::record ? c.stage != S::recording && c.stage != S::playing
                                                 : c.stage != S::initial;
        // A null callback is how a key is built disabled. Record at recording gives enabled false,
        // so nullptr is passed.
        std::unique_ptr<HoverableMicTestButton> key(MicTestWidgets::micTestButton(
            c.type, nullptr, c.stage, enabled ? std::function<void()>([] {}) : nullptr, set));
        EXPECT_EQ(key->key()->isEnabled(), enabled);
        EXPECT_EQ(key->iconAsset(), QString::fromLatin1(c.icon));
        EXPECT_EQ(key->iconTinted(), c.tinted);
        EXPECT_EQ(key->showsPlate(), c.plate);
        // ASSERT ends the whole test here, so a missing blinking text is never dereferenced below.
        ASSERT_EQ(key->blinkingText() != nullptr, c.blinking != nullptr);
        if (c.blinking == nullptr) continue;
        EXPECT_EQ(key->blinkingText()->text(), QString::fromLatin1(c.blinking));
        // The blinking text is red while recording and uses the primary colour otherwise, which in
        // this table means playing.
        EXPECT_EQ(key->blinkingText()->textStyle().color,
                  c.stage == S::recording ? QColor(Qt::red) : QColor::fromRgba(myColorPrimary()));
    }
}

TEST(MicTestWidgets, HoverLightsEvenADisabledKeyAndTheStateTextBlinks) {
    HomeControlsBench bench;
    auto* key = bench.place(MicTestWidgets::micTestButton(MicTestButtonType::record, nullptr,
                                                          ProcessingState::recording, nullptr,
                                                          editionSet(Model::xvq50, Region::common)));
    ASSERT_FALSE(key->key()->isEnabled());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(key, &enter);
    // After 130 ms the hover highlight has fully risen; leaving brings it fully back down in the
    // same time.
    bench.clock.advance(130ms);
    EXPECT_DOUBLE_EQ(key->highlight(), 1.0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(key, &leave);
    bench.clock.advance(130ms);
    EXPECT_DOUBLE_EQ(key->highlight(), 0.0);

    // 700 ms to appear, 700 ms to fade.
    const BlinkingText* text = key->blinkingText();
    ASSERT_NE(text, nullptr);
    // The two hover waits already used 260 ms of the blink's first 700 ms. Advancing the remaining
    // 440 ms reaches full opacity, and a further 700 ms fades it out.
    bench.clock.advance(700ms - 260ms);
    EXPECT_NEAR(text->opacity(), 1.0, 0.01);
    bench.clock.advance(700ms);
    EXPECT_NEAR(text->opacity(), 0.0, 0.01);
}

TEST(MicTestWidgets, TheLabelCountsWholeSecondsFromZeroToTen) {
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"}, {999, "0:00"}, {1'000, "0:01"}, {9'900, "0:09"}, {10'000, "0:10"},
    };
    // The label shows whole seconds, rounded down: 999 ms gives 0:00 and 9,900 ms gives 0:09.
    for (const auto& [ms, text] : cases) EXPECT_EQ(MicTestProgress::labelText(ms), QString::fromLatin1(text));

    // The bar follows a real recording.
    MicBench bench;
    onMicRecordPressed(bench.home);
    std::unique_ptr<MicTestProgress> progress(MicTestWidgets::progressIndicator(0));
    EXPECT_EQ(progress->label()->text(), QStringLiteral("0:00"));
    for (int second = 1; second <= 10; ++second) {
        bench.run(1'000ms);
        // The progress widget is fed by hand from the service, the way the page would feed it.
        progress->setProgress(micTestServiceProvider().state().progressMiliseconds());
        EXPECT_EQ(progress->label()->text(), MicTestProgress::labelText(second * 1'000));
    }
    // After the tenth second the recording has stopped by itself.
    EXPECT_EQ(bench.stage(), ProcessingState::stop) << "ten seconds at most";
}

TEST(MicTestWidgets, ARecorderThatCannotStartSaysSoAndTheStageStays) {
    MicBench bench;
    // When the recorder cannot start, the stage must stay initial and an error dialog must appear.
    bench.recorders->script->startSucceeds = false;
    onMicRecordPressed(bench.home);
    EXPECT_EQ(bench.stage(), ProcessingState::initial);
    const auto* dialog = bench.dialog<MySimpleDialog>();
    ASSERT_NE(dialog, nullptr);
    const QStringList texts = HomeControlsBench::texts(dialog);
    EXPECT_TRUE(texts.contains(QStringLiteral("Unable to start recording.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("No microphone was found. Please check the transmitter connection.")));
}

TEST(MicTestWidgets, PlayingOnAnotherInputAsksToSwitchToUsbAndPlaysOnceTheSetHasSwitched) {
    // The run is repeated once answering OK and once answering Cancel.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        MicBench bench;
        // Input 1 means the set is not on USB, so playback first asks to switch.
        bench.setReportsInput(1);
        bench.recordTwoSeconds();
        onMicPlayStopPressed(bench.home);
        auto* dialog = bench.dialog<MicTestSelectorChangeDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->message(), QStringLiteral("Would you like to change the selector to USB and start to playback?"));
        QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
        // 990 ms is just short of the first one-second check, so nothing may play yet. The extra
        // 20 ms then crosses that check.
        bench.run(990ms);
        EXPECT_EQ(bench.tx->requestCount(EnmCommand::setSelectorRequest), ok ? 1 : 0);
        EXPECT_EQ(bench.stage(), ProcessingState::stop) << "nothing plays before the first check";
        bench.run(20ms);
        EXPECT_EQ(bench.stage(), ok ? ProcessingState::playing : ProcessingState::stop);
        // After Cancel the set stays on HDMI and the recording is not played.
        EXPECT_EQ(bench.vm.state().selector(), ok ? Selector::usb : Selector::hdmi);
    }
}

TEST(MicTestWidgets, PlaybackOnUsbWithBluetoothChatNamesTheSetsChatOutput) {
    {
        MicBench bench;
        bench.setReportsChatOnBluetooth();
        bench.recordTwoSeconds();
        onMicPlayStopPressed(bench.home);
        EXPECT_EQ(bench.stage(), ProcessingState::playing) << "already on USB: no question";
        ASSERT_EQ(bench.notices(), 1);
        // The hint lasts five seconds. The host's last two calls are hide then show: any earlier
        // bar is hidden before the hint appears.
        EXPECT_EQ(bench.snackBars.current->duration, 5s);
        EXPECT_EQ(bench.snackBars.calls.back(), std::string("show"));
        EXPECT_EQ(bench.snackBars.calls[bench.snackBars.calls.size() - 2], std::string("hide"));
    }
    struct Case {
        Model model;
        Region region;
        const char* code;
    };
    // The model code in the hint follows both model and region, for example XV-Q20S with the
    // cindral region gives XV-Q20S-CN.
    const Case cases[] = {
        {Model::xvq20, Region::common, "XV-Q20"},         {Model::xvq20s, Region::common, "XV-Q20S"},
        {Model::xvq20s, Region::morvith, "XV-Q20S-MV"},   {Model::xvq20s, Region::cindral, "XV-Q20S-CN"},
        {Model::xvq50, Region::common, "XV-Q50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        MicBench bench;
        bench.recordTwoSeconds();
        // The set is already on USB with Bluetooth chat, so playback starts without a question and
        // the hint shows at once.
        TavrionModel set({.uuid = QStringLiteral("OTHER"),
                          .model = c.model,
                          .region = c.region,
                          .selector = Selector::usb,
                          .currentChatSelector = ChatSelector::bluetooth});
        tavrionListManager().registerModel(set, true);
        bench.vm.selectTavrion(QStringLiteral("OTHER"));
        bench.run(10ms);
        onMicPlayStopPressed(bench.home);
        ASSERT_TRUE(bench.snackBars.current.has_value());
        EXPECT_EQ(bench.snackBars.current->content.text,
                  QStringLiteral("If you cannot hear the playback sound, please change your speaker output device "
                                 "from Corvana %1(Chat) to (Game).")
                      .arg(QString::fromLatin1(c.code)));
    }
}

TEST(MicTestWidgets, APageGoneDuringTheSelectorChecksPlaysNothingAndShowsNothing) {
    MicBench bench;
    bench.setReportsChatOnBluetooth();
    bench.setReportsInput(2);
    bench.recordTwoSeconds();
    // A separate page is pressed from and then deleted after OK, so the later selector checks find
    // their page gone.
    auto* page = new QWidget(bench.home);
    onMicPlayStopPressed(page);
    auto* dialog = bench.dialog<MicTestSelectorChangeDialog>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    delete page;
    // Twelve seconds covers the whole eleven-second window of checks tested below.
    bench.run(12'000ms);
    EXPECT_EQ(bench.stage(), ProcessingState::stop);
    EXPECT_EQ(bench.notices(), 0);
    EXPECT_EQ(bench.tx->requestCount(EnmCommand::setSelectorRequest), 1) << "the switch itself was made";
}

TEST(MicTestWidgets, TheSetIsCheckedEverySecondForElevenSecondsAfterTheSwitch) {
    struct Case {
        std::chrono::milliseconds switchedAfter;
        ProcessingState stage;
    };
    const Case cases[] = {
        {1'500ms, ProcessingState::playing},
        {10'990ms, ProcessingState::playing},
        {11'010ms, ProcessingState::stop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switchedAfter.count());
        MicBench bench;
        bench.setReportsInput(1);
        bench.recordTwoSeconds();
        onMicPlayStopPressed(bench.home);
        QTest::mouseClick(bench.dialog<MicTestSelectorChangeDialog>()->okButton(), Qt::LeftButton);
        // The set stays on HDMI for a while, then reports USB.
        bench.setReportsInput(1);
        // setReportsInput already ran 20 ms. For the 1,500 ms case this runs 1,480 ms more, so USB
        // is reported 1,500 ms after the switch. The next one-second check then starts playback
        // within the following 1,100 ms.
        bench.run(c.switchedAfter - 20ms);
        EXPECT_EQ(bench.stage(), ProcessingState::stop);
        // For the 11,010 ms case, USB arrives after the last check, so the stage stays stop.
        bench.setReportsInput(0);
        bench.run(1'100ms);
        EXPECT_EQ(bench.stage(), c.stage);
    }
}

TEST(MicTestWidgets, ASetLinkedOverBluetoothRecordsAndPlaysBackOnTheBluetoothInput) {
    MicBench bench;
    // The set is linked over Bluetooth, so the question and the switch name Bluetooth instead of
    // USB.
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("BT"),
                                                     .model = Model::xvq50,
                                                     .communicationType = CommunicationType::bluetooth,
                                                     .selector = Selector::hdmi}),
                                       true);
    bench.vm.selectTavrion(QStringLiteral("BT"));
    bench.run(10ms);
    bench.recordTwoSeconds();
    onMicPlayStopPressed(bench.home);
    auto* dialog = bench.dialog<MicTestSelectorChangeDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message(),
              QStringLiteral("Would you like to change the selector to Bluetooth and start to playback?"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    // 1,010 ms passes the first one-second check, and by then the set is on Bluetooth and playback
    // has started.
    bench.run(1'010ms);
    EXPECT_EQ(bench.vm.state().selector(), Selector::bluetooth);
    EXPECT_EQ(bench.stage(), ProcessingState::playing);
}
