/*
 * Tests the app's simple state holders, each reached through a Provider() function inside a
 * HolderTestContext, with timers running on a ManualScheduler's virtual time. A holder is made
 * once per context. A nested context supplies fresh holders until it ends, and timers it armed are
 * cancelled with it. runTimeline walks ordered steps, advancing the clock to each step's time,
 * running its action and checking a read. The cases cover starting values, the refresh counter,
 * loading veil timeouts and progress reset, the forced ready check, the mascot highlight, the
 * developer unlock, firmware page signals and links between holders.
 */
#include "holder_test_context.h"
#include "view_model/app_update_available_notifier.h"
#include "view_model/bluetooth_adapter_notifier.h"
#include "view_model/bluetooth_pairing_guidance_notifier.h"
#include "view_model/device_list_refresh_notifier.h"
#include "view_model/diagnostic_notifier.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/force_display_checking_for_ready_notifier.h"
#include "view_model/loading_notifier.h"
#include "view_model/loading_progress_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/notifications_selected_index_notifier.h"
#include "view_model/plimb_menu_highlight_notifier.h"
#include "view_model/setting_sub_display_notifier.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class StateHolders : public ::testing::Test {
protected:
    HolderTestContext env;
    // This is the same scheduler the holders arm their timers on, so advancing it fires their
    // timeouts.
    ManualScheduler& clock = *env.clock;
};

}  // namespace

TEST_F(StateHolders, StartFromTheirFirstStates) {
    EXPECT_EQ(navigationProvider().state(), NavigationSection::control);
    EXPECT_EQ(settingSubDisplayProvider().state(), SettingSubDisplay::init);
    EXPECT_FALSE(loadingProvider().state());
    EXPECT_FALSE(forceDisplayCheckingForReadyProvider().state());
    EXPECT_EQ(deviceListRefreshProvider().state(), 0);
    EXPECT_TRUE(bluetoothAdapterProvider().state());
    EXPECT_FALSE(bluetoothPairingGuidanceProvider().state());
    EXPECT_FALSE(notificationsSelectedIndexProvider().state().has_value());
    EXPECT_FALSE(appUpdateAvailableProvider().state());
    EXPECT_FALSE(plimbMenuHighlightProvider().state());
    EXPECT_FALSE(diagnosticProvider().state());
    EXPECT_EQ(firmwareUpdateServiceProvider().state().updateScreen, FirmwareUpdateScreenType::top);
}

TEST_F(StateHolders, AreMadeOncePerContextAndForgottenWithIt) {
    navigationProvider().setState(NavigationSection::diagnostic);
    // Inside a context, the provider function and NavigationNotifier::instance() yield the same
    // object.
    EXPECT_EQ(&navigationProvider(), &NavigationNotifier::instance());
    EXPECT_EQ(navigationProvider().state(), NavigationSection::diagnostic);
    {
        HolderTestContext inner;
        // The inner context hands out a fresh holder at its first state. The outer value returns
        // once the inner context is destroyed.
        EXPECT_EQ(navigationProvider().state(), NavigationSection::control);
    }
    EXPECT_EQ(navigationProvider().state(), NavigationSection::diagnostic);
}

TEST_F(StateHolders, BumpReturnsTheCountBeforeTheIncrementAndNotifies) {
    QSignalSpy spy(&deviceListRefreshProvider(), &StateNotifierBase::changed);
    // bump returns the count before incrementing: 0, then 1. Each bump emits changed once, giving
    // two signals.
    EXPECT_EQ(deviceListRefreshProvider().bump(), 0);
    EXPECT_EQ(deviceListRefreshProvider().state(), 1);
    EXPECT_EQ(deviceListRefreshProvider().bump(), 1);
    EXPECT_EQ(deviceListRefreshProvider().state(), 2);
    EXPECT_EQ(spy.count(), 2);
}

// One step of a timeline on virtual time: at `at` do `action` (if any), then expect `expected`.
struct Step {
    // `at` is a time since the clock started, not a delay from the previous step.
    std::chrono::milliseconds at;
    std::function<void()> action;
    bool expected;
};

static void runTimeline(ManualScheduler& clock, const std::function<bool()>& read,
                        const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "at " << step.at.count() << " ms");
        // Advancing by the gap from now keeps each step at its absolute time, so the steps must be
        // listed in time order.
        clock.advance(step.at - clock.now());
        // A step with no action only checks the state at that time.
        if (step.action) step.action();
        EXPECT_EQ(read(), step.expected);
    }
}

TEST_F(StateHolders, VeilTimeOutRunsFromTheCallThatArmedItWhateverCameLater) {
    auto& veil = loadingProvider();
    // The timed show at 0 s arms a 10 s timeout. Neither the hide at 2 s nor the untimed show at 5
    // s cancels it, so the veil drops at exactly 10 s while 9999 ms still shows it.
    runTimeline(clock, [&] { return veil.state(); },
                {
                    {0s, [&] { veil.update(true, 10s); }, true},
                    {2s, [&] { veil.update(false); }, false},
                    {5s, [&] { veil.update(true); }, true},
                    {9'999ms, nullptr, true},
                    {10s, nullptr, false},
                    {30s, nullptr, false},
                });
}

TEST_F(StateHolders, VeilTimeOutIsReArmedOnlyByAnotherTimedShow) {
    auto& veil = loadingProvider();
    // The second timed show at 6 s replaces the first timeout, so the veil is still up at 10 s and
    // falls at 16 s (6 + 10), leaving no timer pending.
    runTimeline(clock, [&] { return veil.state(); },
                {
                    {0s, [&] { veil.update(true, 10s); }, true},
                    {6s, [&] { veil.update(true, 10s); }, true},
                    {10s, nullptr, true},
                    {15'999ms, nullptr, true},
                    {16s, nullptr, false},
                });
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(StateHolders, VeilWithoutTimeOutStaysUntilHidden) {
    // An untimed show arms no timer at all, so the veil is still up after an hour.
    loadingProvider().update(true);
    clock.advance(3600s);
    EXPECT_TRUE(loadingProvider().state());
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(StateHolders, ShowingTheVeilClearsItsProgressBarHidingLeavesIt) {
    // Hiding keeps the progress at 40, and showing resets it to −1. An update after the show then
    // sets it again.
    loadingProgressProvider().update(40);
    loadingProvider().update(false);
    EXPECT_DOUBLE_EQ(loadingProgressProvider().state(), 40.0);
    loadingProvider().update(true);
    EXPECT_DOUBLE_EQ(loadingProgressProvider().state(), -1.0);
    loadingProgressProvider().update(75);
    EXPECT_DOUBLE_EQ(loadingProgressProvider().state(), 75.0);
}

TEST_F(StateHolders, ForcedReadyCheckFallsThirtySecondsAfterTheLastSwitchOn) {
    auto& forced = forceDisplayCheckingForReadyProvider();
    // Each switch-on restarts a 30 s reset, so the second call at 20 s moves the fall to 50 s.
    runTimeline(clock, [&] { return forced.state(); },
                {
                    {0s, [&] { forced.update(true); }, true},
                    {20s, [&] { forced.update(true); }, true},
                    {30s, nullptr, true},
                    {49'999ms, nullptr, true},
                    {50s, nullptr, false},
                });
}

TEST_F(StateHolders, ForcedReadyCheckSwitchedOffCancelsItsReset) {
    auto& forced = forceDisplayCheckingForReadyProvider();
    forced.update(true);
    clock.advance(10s);
    // Switching off removes the pending reset. The spy, made afterwards, shows that a later
    // advance changes nothing.
    forced.update(false);
    EXPECT_EQ(clock.pendingCount(), 0u);
    QSignalSpy spy(&forced, &StateNotifierBase::changed);
    clock.advance(60s);
    EXPECT_FALSE(forced.state());
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(StateHolders, LeavingPairingGuidanceForcesTheReadyCheckForThirtySeconds) {
    // update() clears the guidance and switches the forced ready check on with its usual 30 s
    // reset.
    bluetoothPairingGuidanceProvider().setState(true);
    bluetoothPairingGuidanceProvider().update();
    EXPECT_FALSE(bluetoothPairingGuidanceProvider().state());
    EXPECT_TRUE(forceDisplayCheckingForReadyProvider().state());
    clock.advance(30s);
    EXPECT_FALSE(forceDisplayCheckingForReadyProvider().state());
}

TEST_F(StateHolders, MascotHighlightEndsThreeSecondsAfterTheFirstOfTwoCalls) {
    auto& highlight = plimbMenuHighlightProvider();
    // A second highlight within the window does not extend it, so the highlight ends at 3 s, not 5
    // s.
    runTimeline(clock, [&] { return highlight.state(); },
                {
                    {0s, [&] { highlight.highlight(); }, true},
                    {2s, [&] { highlight.highlight(); }, true},
                    {2'999ms, nullptr, true},
                    {3s, nullptr, false},
                    {5s, nullptr, false},
                });
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(StateHolders, DeveloperPageStaysUnlockedOnceUnlocked) {
    QSignalSpy spy(&diagnosticProvider(), &StateNotifierBase::changed);
    // The second update finds the page already unlocked and emits nothing.
    diagnosticProvider().update();
    diagnosticProvider().update();
    EXPECT_TRUE(diagnosticProvider().state());
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(StateHolders, FirmwarePageKindFollowsTheController) {
    QSignalSpy spy(&firmwareUpdateServiceProvider(), &StateNotifierBase::changed);
    // Given the lock published first, entering the updating page accounts for two of the three
    // signals and returning to top for one.
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::updating);
    EXPECT_EQ(firmwareUpdateServiceProvider().state().updateScreen, FirmwareUpdateScreenType::updating);
    firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::top);
    EXPECT_EQ(firmwareUpdateServiceProvider().state().updateScreen, FirmwareUpdateScreenType::top);
    // The updating page publishes the navigation lock before itself.
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(StateHolders, HoldersWithPendingTimersLeaveNoTimerBehindWhenTheirContextEnds) {
    {
        // A plain AppContext given the outer scheduler puts all three timers on the shared clock,
        // so they must disappear when inner ends.
        AppContext inner;
        inner.provide<Scheduler>(env.clock);
        loadingProvider().update(true, 10s);
        forceDisplayCheckingForReadyProvider().update(true);
        plimbMenuHighlightProvider().highlight();
        EXPECT_EQ(clock.pendingCount(), 3u);
    }
    EXPECT_EQ(clock.pendingCount(), 0u);
    // The advance past every timeout runs on a clock with nothing pending, so no callback reaches
    // holders that are gone.
    clock.advance(60s);
}
