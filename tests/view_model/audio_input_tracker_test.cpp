/*
 * Tests the tracker that records, per set identifier and selector, whether audio input was seen
 * (present), given up on (none), or is still undecided (no value). ensureTimerIfPending starts a
 * 30-second wait on the manual clock that decides none when it runs out. A channel report decides
 * present and ends the wait. The fixture reads the state through stateOf, and LogCapture gathers
 * log lines.
 */
#include "view_model/audio_input_tracker.h"
#include "holder_test_context.h"
#include "log_capture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString kSet = QStringLiteral("SET-A");

class AudioInputTrackerTest : public ::testing::Test {
protected:
    // An empty optional means the input is still undecided.
    std::optional<AudioInputState> stateOf(const QString& uuid, Selector selector) const {
        return tracker.state().stateOf(uuid, selector);
    }

    HolderTestContext env;
    ManualScheduler& clock = *env.clock;
    // Members are built in declaration order, so env exists before clock and tracker are bound
    // through it.
    AudioInputTracker& tracker = audioInputTrackerProvider();
};

}  // namespace

TEST_F(AudioInputTrackerTest, AWiredInputSilentForThirtySecondsHasNoAudio) {
    LogCapture log;
    tracker.ensureTimerIfPending(kSet, Selector::hdmi);
    // One millisecond short of 30 seconds is still undecided; the last millisecond decides none
    // and removes the timer.
    clock.advance(29'999ms);
    EXPECT_FALSE(stateOf(kSet, Selector::hdmi).has_value());
    clock.advance(1ms);
    EXPECT_TRUE(tracker.state().isNone(kSet, Selector::hdmi));
    EXPECT_FALSE(tracker.hasPendingTimer(kSet, Selector::hdmi));
    EXPECT_TRUE(
        log.lines().contains("Start AudioInput timeout timer: uuid=SET-A selector=hdmi duration=30s"));
    EXPECT_TRUE(log.lines().contains("AudioInput timeout: uuid=SET-A selector=hdmi -> none"));
}

TEST_F(AudioInputTrackerTest, AChannelReportDecidesPresentAndStopsTheWait) {
    struct Case {
        AudioChannel channel;
        std::optional<AudioInputState> expected;
        bool timerLeft;
    };
    const Case cases[] = {
        {AudioChannel::two, AudioInputState::present, false},
        {AudioChannel::multi, AudioInputState::present, false},
        {AudioChannel::unknown, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.channel).toStdString());
        // Each case gets its own context and clock so a case's wait or decision does not carry
        // into the next.
        HolderTestContext fresh;
        auto& t = audioInputTrackerProvider();
        t.ensureTimerIfPending(kSet, Selector::usb);
        fresh.clock->advance(10s);
        t.updateOnAudioChannel(c.channel, Selector::usb, kSet);
        EXPECT_EQ(t.state().stateOf(kSet, Selector::usb), c.expected);
        EXPECT_EQ(t.hasPendingTimer(kSet, Selector::usb), c.timerLeft);
        // Sixty more seconds pass any 30-second wait still running.
        fresh.clock->advance(60s);
        // An unknown layout is no report at all: the wait it left alone still decides none.
        EXPECT_EQ(t.state().stateOf(kSet, Selector::usb),
                  c.timerLeft ? std::optional(AudioInputState::none) : c.expected);
    }
}

TEST_F(AudioInputTrackerTest, PresentLogsTheDecision) {
    LogCapture log;
    tracker.updateOnAudioChannel(AudioChannel::two, Selector::tv, kSet);
    EXPECT_TRUE(log.lines().contains("AudioInput detected: uuid=SET-A selector=tv -> present"));
}

TEST_F(AudioInputTrackerTest, BluetoothIsNeverTracked) {
    tracker.ensureTimerIfPending(kSet, Selector::bluetooth);
    // Nothing is scheduled at all for Bluetooth, and no state appears later.
    EXPECT_EQ(clock.pendingCount(), 0u);
    clock.advance(60s);
    EXPECT_FALSE(stateOf(kSet, Selector::bluetooth).has_value());
}

TEST_F(AudioInputTrackerTest, ASecondEnsureRestartsOnlyAnUndecidedWait) {
    tracker.ensureTimerIfPending(kSet, Selector::hdmi);
    clock.advance(20s);
    // A second ensure 20 seconds in restarts the wait: 29 seconds later it is still undecided, and
    // it decides none 30 seconds after the restart, 50 after the first.
    tracker.ensureTimerIfPending(kSet, Selector::hdmi);
    clock.advance(29s);
    EXPECT_FALSE(stateOf(kSet, Selector::hdmi).has_value());
    clock.advance(1s);
    EXPECT_EQ(stateOf(kSet, Selector::hdmi), AudioInputState::none);

    // Decided inputs start nothing, whichever way they were decided.
    tracker.updateOnAudioChannel(AudioChannel::two, Selector::tv, kSet);
    for (Selector decided : {Selector::hdmi, Selector::tv}) {
        SCOPED_TRACE(enumName(decided).toStdString());
        // HDMI was decided none and TV present; either way no new timer starts.
        tracker.ensureTimerIfPending(kSet, decided);
        EXPECT_FALSE(tracker.hasPendingTimer(kSet, decided));
    }
    EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST_F(AudioInputTrackerTest, NoneGivesWayToALaterReportButPresentStays) {
    tracker.ensureTimerIfPending(kSet, Selector::usb);
    clock.advance(30s);
    ASSERT_EQ(stateOf(kSet, Selector::usb), AudioInputState::none);
    tracker.updateOnAudioChannel(AudioChannel::multi, Selector::usb, kSet);
    EXPECT_EQ(stateOf(kSet, Selector::usb), AudioInputState::present);
    // Neither forcing none nor a new 30-second wait overrides a present.
    tracker.setNoneIfIndeterminate(kSet, Selector::usb);
    tracker.startIndeterminateTimer(kSet, Selector::usb);
    clock.advance(30s);
    EXPECT_EQ(stateOf(kSet, Selector::usb), AudioInputState::present);
}

TEST_F(AudioInputTrackerTest, ResetForgetsOnlyThatSetEvenWhenAnotherIdentifierExtendsIt) {
    // An identifier that begins with kSet, to show reset matches the identifier exactly rather
    // than by prefix.
    const QString longer = kSet + QStringLiteral("B");
    tracker.updateOnAudioChannel(AudioChannel::two, Selector::tv, kSet);
    tracker.ensureTimerIfPending(kSet, Selector::hdmi);
    tracker.ensureTimerIfPending(longer, Selector::hdmi);
    tracker.ensureTimerIfPending(longer, Selector::usb);

    tracker.resetDevice(kSet);
    // The set's entry stays but is emptied, and only its own timer is cancelled.
    EXPECT_TRUE(tracker.state().devices.at(kSet).empty());
    EXPECT_FALSE(tracker.hasPendingTimer(kSet, Selector::hdmi));
    EXPECT_TRUE(tracker.hasPendingTimer(longer, Selector::hdmi));
    EXPECT_TRUE(tracker.hasPendingTimer(longer, Selector::usb));

    clock.advance(30s);
    EXPECT_FALSE(stateOf(kSet, Selector::hdmi).has_value());
    EXPECT_EQ(stateOf(longer, Selector::hdmi), AudioInputState::none);
    EXPECT_EQ(stateOf(longer, Selector::usb), AudioInputState::none);
}

TEST_F(AudioInputTrackerTest, ChangingInputStopsTheOldWaitAndKeepsItUndecided) {
    tracker.ensureTimerIfPending(kSet, Selector::hdmi);
    clock.advance(10s);
    // Cancelling on leaving HDMI leaves that input undecided instead of none.
    tracker.cancelTimer(kSet, Selector::hdmi);
    tracker.ensureTimerIfPending(kSet, Selector::tv);
    clock.advance(30s);
    EXPECT_FALSE(stateOf(kSet, Selector::hdmi).has_value());
    EXPECT_EQ(stateOf(kSet, Selector::tv), AudioInputState::none);

    // Coming back to the undecided input waits a full 30 seconds again.
    tracker.ensureTimerIfPending(kSet, Selector::hdmi);
    // The earlier ten seconds on HDMI do not count; the new wait needs its full 30.
    clock.advance(29s);
    EXPECT_FALSE(stateOf(kSet, Selector::hdmi).has_value());
    clock.advance(1s);
    EXPECT_EQ(stateOf(kSet, Selector::hdmi), AudioInputState::none);
}

TEST_F(AudioInputTrackerTest, EveryChangeReplacesTheStateAndLeavesEarlierCopiesAlone) {
    // State copies taken earlier keep their values after updateOnAudioChannel and resetDevice
    // change the tracker.
    const AudioInputTrackerState before = tracker.state();
    tracker.updateOnAudioChannel(AudioChannel::two, Selector::usb, kSet);
    const AudioInputTrackerState afterPresent = tracker.state();
    tracker.resetDevice(kSet);
    EXPECT_TRUE(before.devices.empty());
    EXPECT_EQ(afterPresent.stateOf(kSet, Selector::usb), AudioInputState::present);
    EXPECT_FALSE(tracker.state().stateOf(kSet, Selector::usb).has_value());
}
