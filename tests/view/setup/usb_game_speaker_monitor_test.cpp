/*
 * Checks the monitor that opens a warning dialog on home when the set's USB input stays silent.
 * MonitorBench lets 34 seconds pass so the tracker decides the USB input has no audio. It then
 * stops the home's own monitor and registers a fresh one, whose home-is-active answer the test
 * sets and which it stops on destruction. Tests cover the ten-minute first check, the conditions
 * that keep the warning away, the dialog's periodic-check row and instructions link, and a
 * disconnect.
 */
#include "view/setup/usb_game_speaker_monitor.h"
#include "view/common/controls/my_check_box.h"

#include "setup_app_bench.h"
#include "services/global_state_manager.h"
#include "view/home/home_tablet.h"
#include "view/setup/setting_check_row.h"
#include "view/setup/usb_game_speaker_check_dialog.h"
#include "view/setup/usb_game_speaker_check_screen.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/game_speaker_monitoring_notifier.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A set on USB whose input stayed silent past the tracker's 30 seconds, and the monitor registered
// on the home page.
struct MonitorBench : SetupAppBench {
    // Returned by the callback the monitor calls to ask whether the home page is active; one case
    // sets it false.
    bool active = true;
    // The function registerUsbGameSpeakerMonitor returns; calling it stops the monitor, and the
    // first test calls it twice.
    std::function<void()> stop;

    explicit MonitorBench(Model model = Model::xvq50, std::uint8_t selector = 0)
        : SetupAppBench(model, [selector](EmulatedDevice& tx) { tx.settings.selector = selector; }) {
        // Added to the four seconds the base already waited, this passes the tracker's 30-second
        // wait, which the first test checks has decided none for USB.
        advance(30s);
        // The bench's own monitor stands in for the home's, which it stops.
        if (auto* home = page<HomeTablet>()) home->lifecycle().stopMonitor();
        // The callback captures this, so the destructor stops the monitor before the bench is
        // gone.
        stop = registerUsbGameSpeakerMonitor(page(), [this] { return active; });
    }
    ~MonitorBench() {
        if (stop) stop();
    }
    [[nodiscard]] std::vector<UsbGameSpeakerCheckDialog*> warnings() const {
        return dialogs<UsbGameSpeakerCheckDialog>();
    }
};

}  // namespace

TEST(UsbGameSpeakerMonitor, TheFirstCheckComesAfterTenMinutesAndOneWarningStaysAlone) {
    MonitorBench bench;
    ASSERT_TRUE(audioInputTrackerProvider().state().isNone(bench.vm.state().uuid(), Selector::usb));
    // 599 seconds gives no warning and one more second gives one: the first check comes 600
    // seconds after registration.
    bench.advance(599s);
    EXPECT_TRUE(bench.warnings().empty());
    bench.advance(1s);
    ASSERT_EQ(bench.warnings().size(), 1u);
    EXPECT_EQ(bench.warnings().front()->bodyText(),
              "Your computer's audio output is not configured correctly. Please select \"Corvana XV-Q50 (Game)\" "
              "as your playback device for a more powerful sound experience and deeper surround sound while "
              "gaming.");
    // Half an hour more adds no second warning while the first is open.
    bench.advance(1800s);
    EXPECT_EQ(bench.warnings().size(), 1u);

    bench.click(bench.warnings().front()->closeButton());
    bench.stop();
    bench.stop();  // harmless twice
    // After closing and stopping, 1200 seconds bring no new warning.
    bench.advance(1200s);
    EXPECT_TRUE(bench.warnings().empty());
}

// Each case breaks one condition on an otherwise qualifying bench, then waits the 600 seconds that
// produce a warning in the first test.
TEST(UsbGameSpeakerMonitor, EachUnmetConditionKeepsTheWarningAway) {
    const struct {
        const char* what;
        Model model;
        std::uint8_t selector;
        std::function<void(MonitorBench&)> arrange;
    } cases[] = {
        {"home page not active", Model::xvq50, 0, [](MonitorBench& b) { b.active = false; }},
        {"periodic check off", Model::xvq50, 0, [](MonitorBench&) { gameSpeakerMonitoringProvider().update(false); }},
        {"selector on HDMI", Model::xvq50, 1, {}},
        {"audio seen on USB", Model::xvq50, 0, [](MonitorBench& b) { b.reportChannel(); }},
        {"first model", Model::xvq20, 0, {}},
        {"firmware page not on top",
         Model::xvq50,
         0,
         [](MonitorBench&) { firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::download); }},
        {"firmware navigation locked",
         Model::xvq50,
         0,
         [](MonitorBench&) {
             // The whole firmware state is copied, changed in one field, and written back.
             FirmwareUpdateState locked = firmwareUpdateServiceProvider().state();
             locked.navigationLocked = true;
             firmwareUpdateServiceProvider().setState(locked);
         }},
        {"audio-output check on top", Model::xvq50, 0,
         [](MonitorBench& b) { b.push(QStringLiteral("/home/usb_game_speaker_check/top")); }},
        {"self-diagnosis route on top", Model::xvq50, 0,
         [](MonitorBench&) { globalState().currentRouteName = QStringLiteral("/home/self_diagnostic/intro"); }},
        {"guidance shown in this run", Model::xvq50, 0,
         [](MonitorBench&) { globalState().speakerSettingDialogShown = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MonitorBench bench(c.model, c.selector);
        if (c.arrange) c.arrange(bench);
        bench.advance(600s);
        EXPECT_TRUE(bench.warnings().empty());
    }
}

TEST(UsbGameSpeakerMonitor, ThePeriodicCheckRowStoresItsValueAndSilencesLaterTicks) {
    MonitorBench bench;
    bench.advance(600s);
    ASSERT_EQ(bench.warnings().size(), 1u);
    UsbGameSpeakerCheckDialog* warning = bench.warnings().front();
    EXPECT_TRUE(warning->periodicCheckRow()->box()->isChecked());
    // Clicking the row's title flips its box, and the unchecked box is stored at once.
    bench.click(warning->periodicCheckRow()->title());
    EXPECT_FALSE(gameSpeakerMonitoringProvider().state());
    EXPECT_FALSE(globalState().audioChannelTimeoutNotice()) << "stored at once";
    EXPECT_FALSE(warning->periodicCheckRow()->box()->isChecked());
    bench.click(warning->closeButton());
    // With the check turned off, later ticks open nothing after the warning is closed.
    bench.advance(1200s);
    EXPECT_TRUE(bench.warnings().empty());
}

TEST(UsbGameSpeakerMonitor, TheInstructionsOpenAboveTheWarningWhichReturnsOnBack) {
    MonitorBench bench;
    bench.advance(600s);
    ASSERT_EQ(bench.warnings().size(), 1u);
    UsbGameSpeakerCheckDialog* warning = bench.warnings().front();
    EXPECT_FALSE(warning->instructionsOpened());

    bench.click(warning->instructionsButton());
    EXPECT_EQ(bench.route(), "/home/usb_game_speaker_check/top");
    EXPECT_NE(bench.page<UsbGameSpeakerCheckScreen>(), nullptr);
    // The pushed page covers the warning rather than closing it.
    EXPECT_FALSE(warning->isVisible()) << "the check page is above the warning";
    EXPECT_TRUE(warning->instructionsOpened());

    bench.navigator().pop();
    bench.advance(10ms);
    EXPECT_EQ(bench.route(), "/home");
    ASSERT_EQ(bench.warnings().size(), 1u);
    EXPECT_TRUE(warning->isVisible());
    // Close is the filled button now; the link can still be used again.
    EXPECT_TRUE(warning->instructionsButton()->isEnabled());
    bench.click(warning->instructionsButton());
    EXPECT_EQ(bench.route(), "/home/usb_game_speaker_check/top");
}

TEST(UsbGameSpeakerMonitor, ADisconnectLeavesTheWarningAndItsPageForHomeOnce) {
    MonitorBench bench;
    bench.advance(600s);
    ASSERT_EQ(bench.warnings().size(), 1u);
    bench.click(bench.warnings().front()->instructionsButton());
    // Depth 2 is home plus the check page opened from the warning.
    ASSERT_EQ(bench.navigator().depth(), 2);
    // A neck speaker status of 0 disconnects the set; two seconds let the app react, after which
    // only home remains and the warning is gone.
    bench.tx->connectNeckspeakers(0x00);
    bench.advance(2s);
    EXPECT_EQ(bench.route(), "/home");
    EXPECT_EQ(bench.navigator().depth(), 1);
    EXPECT_TRUE(bench.warnings().empty());
}
