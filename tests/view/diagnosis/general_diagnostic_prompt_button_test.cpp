/*
 * Tests the banner that offers a diagnosis when the selected input of a set has gone silent. The
 * first test checks the pure rule shouldShowGeneralDiagnosticPrompt against a table of model,
 * selector and tracker state. The other tests start the whole application on a SetupAppBench and
 * advance its clock. They check when the banner widget shows and what it says in English and
 * Japanese. They also check that closing it writes present into the audio input tracker for that
 * input only, and where tapping it leads for HDMI and USB.
 */
#include "view/diagnosis/general_diagnostic_prompt_button.h"
#include "../setup/setup_app_bench.h"
#include "log_capture.h"
#include "view/common/motion/animated_visibility.h"
#include "view/setup/usb_game_speaker_check_dialog.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/diagnosis/general_diagnostic_prompt.h"

#include <QToolButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Uuid of the one set the tracker maps are keyed by; the cases later use SET-B to show that
// another set's entry does not count.
const QString kSet = QStringLiteral("SET-A");

// The returned tracker holds a single entry, for kSet on `selector`; every other set and input is
// left absent.
AudioInputTrackerState trackerHolding(Selector selector, AudioInputState state) {
    AudioInputTrackerState tracker;
    tracker.devices[kSet][selector] = state;
    return tracker;
}

// The application on home with one set of `model` whose transmitter starts on `selector` and reports
// no audio channel; the banner placed on the home page as the sound page places it.
struct BannerBench : SetupAppBench {
    // The lambda writes the starting selector into the emulated transmitter's settings as a byte
    // before the application reads it. The banner is parented to the home page, resized and shown,
    // so its visibility and size hint are read from a widget that is on screen.
    explicit BannerBench(Model model, Selector selector)
        : SetupAppBench(model, [selector](EmulatedDevice& tx) { tx.settings.selector = static_cast<std::uint8_t>(selector); }) {
        banner = new GeneralDiagnosticPromptButton(page());
        banner->resize(400, 120);
        banner->show();
    }
    [[nodiscard]] const TavrionModel& selected() const { return vm.state(); }
    // Looks up the uuid and selector the view model currently holds, so after a selector change it
    // reads the new input's entry.
    [[nodiscard]] std::optional<AudioInputState> trackerState() const {
        return audioInputTrackerProvider().state().stateOf(selected().uuid(), selected().selector());
    }

    GeneralDiagnosticPromptButton* banner = nullptr;
};

}  // namespace

TEST(GeneralDiagnosticPrompt, ShowsOnlyForASilentCoveredInputOfABiggerModel) {
    struct Case {
        Model model;
        Selector selector;
        std::optional<AudioInputState> state;
        bool shown;
    };
    // The banner shows only for xvq50 and xvq20s on hdmi, tv or usb with the state none.
    // Bluetooth, the xvq20, present, indeterminate and a missing entry all keep it hidden.
    const Case cases[] = {
        {Model::xvq50, Selector::hdmi, AudioInputState::none, true},
        {Model::xvq50, Selector::tv, AudioInputState::none, true},
        {Model::xvq50, Selector::usb, AudioInputState::none, true},
        {Model::xvq20s, Selector::hdmi, AudioInputState::none, true},
        {Model::xvq50, Selector::bluetooth, AudioInputState::none, false},
        {Model::xvq20, Selector::hdmi, AudioInputState::none, false},
        {Model::xvq20, Selector::usb, AudioInputState::none, false},
        {Model::xvq50, Selector::hdmi, AudioInputState::present, false},
        {Model::xvq50, Selector::hdmi, AudioInputState::indeterminate, false},
        {Model::xvq50, Selector::hdmi, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << static_cast<int>(c.model) << " selector "
                                        << static_cast<int>(c.selector));
        const TavrionModel selected({.uuid = kSet, .model = c.model, .selector = c.selector});
        // With no state the tracker is empty, so the case tests an input that has no entry at all
        // rather than one holding a value.
        const AudioInputTrackerState tracker =
            c.state ? trackerHolding(c.selector, *c.state) : AudioInputTrackerState{};
        EXPECT_EQ(shouldShowGeneralDiagnosticPrompt(selected, tracker), c.shown);
    }
    // What another input or another set holds does not count for the current one.
    const TavrionModel onHdmi({.uuid = kSet, .model = Model::xvq50, .selector = Selector::hdmi});
    // The tracker says none for tv while the set is on hdmi, so hdmi is still undecided.
    EXPECT_FALSE(shouldShowGeneralDiagnosticPrompt(onHdmi, trackerHolding(Selector::tv, AudioInputState::none)));
    AudioInputTrackerState otherSet;
    otherSet.devices[QStringLiteral("SET-B")][Selector::hdmi] = AudioInputState::none;
    EXPECT_FALSE(shouldShowGeneralDiagnosticPrompt(onHdmi, otherSet));
}

TEST(GeneralDiagnosticPromptButton, AppearsOnceTheInputHasBeenSilentForThirtySeconds) {
    BannerBench app(Model::xvq50, Selector::hdmi);
    ASSERT_EQ(app.selected().selector(), Selector::hdmi);
    EXPECT_FALSE(app.banner->shown()) << "undecided within the first 30 s";
    // Thirty seconds of emulated silence is what turns the tracker's entry into none and shows the
    // banner.
    app.advance(30s);
    EXPECT_TRUE(app.banner->shown());
    // The hint has to be at least the inner banner's minimum height.
    EXPECT_GE(app.banner->sizeHint().height(), app.banner->banner()->minimumHeight())
        << "the banner's room takes the whole pill, not a bare button's height";
    EXPECT_EQ(app.banner->message(),
              "No audio input from the HDMI-connected device. Do you want to diagnose your HDMI connection?");
    EXPECT_EQ(app.banner->closeTooltip(),
              "Hide this message until you quit the app. You can start the HDMI self-test at any time from "
              "Settings > Help > Start HDMI Self Diagnostic.");
    // Switching language re-translates the shown text in place; the bench is not rebuilt.
    app.setLanguage(QStringLiteral("ja"));
    EXPECT_EQ(app.banner->message(), "HDMI接続機器からの音声入力がありません。HDMI接続を診断しますか？");
    EXPECT_EQ(app.banner->closeTooltip(),
              "アプリ終了までこのメッセージを非表示にします。HDMI接続診断は、いつでも 設定＞ヘルプ＞"
              "HDMI接続診断を開始する から開始できます。");
}

TEST(GeneralDiagnosticPromptButton, NeverAppearsForTheSmallestModel) {
    BannerBench app(Model::xvq20, Selector::hdmi);
    app.advance(31s);
    // The tracker does reach none after 31 s here, so only the model rule keeps the banner hidden.
    EXPECT_EQ(app.trackerState(), AudioInputState::none) << "the tracker decided, the banner ignores it";
    EXPECT_FALSE(app.banner->shown());
}

TEST(GeneralDiagnosticPromptButton, ClosingKeepsItAwayForThatInputOnly) {
    BannerBench app(Model::xvq50, Selector::hdmi);
    app.advance(30s);
    ASSERT_TRUE(app.banner->shown());
    // Started after the banner shows, so it captures only the lines the close writes.
    LogCapture log;
    app.click(app.banner->closeButton());
    EXPECT_FALSE(app.banner->shown());
    EXPECT_EQ(app.trackerState(), AudioInputState::present);
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("AudioInput detected: uuid=%1 selector=hdmi -> present").arg(app.selected().uuid())));
    EXPECT_EQ(app.route(), "/home") << "the close key does not open the diagnosis";
    // A further 60 s checks that the input decided by the close never starts a new 30 s wait.
    app.advance(60s);
    EXPECT_FALSE(app.banner->shown()) << "no new wait starts for a decided input";

    // The tv input has its own tracker entry, still undecided, so the banner stays hidden until
    // another 30 s pass. The 100 ms lets the selector change reach the view model.
    app.vm.updateSelector(Selector::tv, true);
    app.advance(100ms);
    ASSERT_EQ(app.selected().selector(), Selector::tv);
    EXPECT_FALSE(app.banner->shown());
    app.advance(30s);
    EXPECT_TRUE(app.banner->shown()) << "each input keeps its own state";
    // The message names TV but still offers the HDMI diagnosis.
    EXPECT_EQ(app.banner->message(), "No audio input from TV. Do you want to diagnose your HDMI connection?");
    app.click(app.banner->closeButton());
    EXPECT_EQ(app.trackerState(), AudioInputState::present);
    EXPECT_FALSE(app.banner->shown());
}

TEST(GeneralDiagnosticPromptButton, TappingOpensTheHelpOfTheInput) {
    {
        SCOPED_TRACE("hdmi");
        BannerBench app(Model::xvq50, Selector::hdmi);
        app.advance(30s);
        app.click(app.banner->banner());
        // On hdmi the tap navigates to the intro route and opens no dialog.
        EXPECT_EQ(app.route(), GeneralDiagnosticPromptButton::kIntroRoute);
        EXPECT_TRUE(app.dialogs().empty());
    }
    {
        SCOPED_TRACE("usb");
        BannerBench app(Model::xvq50, Selector::usb);
        app.advance(30s);
        ASSERT_TRUE(app.banner->shown());
        // The usb input gets a different message, and a tooltip without the self-test hint.
        EXPECT_EQ(app.banner->message(),
                  "Your computer's audio output may not be configured correctly. Please see here for details.");
        EXPECT_EQ(app.banner->closeTooltip(), "Hide this message until you quit the app.");
        ASSERT_TRUE(app.dialogs().empty());
        // Two taps still give a single speaker-check dialog, and the route stays on home.
        app.click(app.banner->banner());
        app.click(app.banner->banner());
        EXPECT_EQ(app.dialogs<UsbGameSpeakerCheckDialog>().size(), 1u) << "one warning however often it is tapped";
        EXPECT_EQ(app.route(), "/home");
    }
}
