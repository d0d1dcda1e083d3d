/*
 * Runs the speaker check on the shared Scheduler. start() saves the selected set's volume and the
 * microphone test's recording, puts the test tone in the recording's place and arms a 50 ms
 * progress timer and a 5 s tone timer. finish() runs from the tone timer or a failed start: it
 * puts everything back through putBack() and then judges the result from the audio input tracker.
 * noteVolumeMoved() tells putBack() to leave the user's volume alone. Each change of running,
 * progress or result emits changed().
 */
#include "view_model/setup/usb_game_speaker_check_run.h"

#include "app_context.h"
#include "core/logger.h"
#include "model/managers/tavrion_list_manager.h"
#include "services/audio_play_service_builder.h"
#include "services/setup/test_tone.h"
#include "services/wav_file_manager.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/zeb_control_view_model.h"

#include <algorithm>
#include <exception>
#include <utility>

UsbGameSpeakerCheckRun::UsbGameSpeakerCheckRun() : scheduler_(AppContext::current().service<Scheduler>()) {}

UsbGameSpeakerCheckRun::~UsbGameSpeakerCheckRun() {
    // Without a context its scheduler and stores are gone, and with them everything to put back.
    if (!running_ || !AppContext::exists()) return;
    // Both timers are cancelled first so neither callback can reach this object after it is gone.
    cancelTimer(scheduler_, progressTimer_);
    cancelTimer(scheduler_, toneTimer_);
    running_ = false;
    putBack();
}

void UsbGameSpeakerCheckRun::start() {
    if (running_) return;
    running_ = true;
    // The view shows no verdict while the run lasts.
    result_.reset();
    progress_ = 0.0;
    volumeMoved_ = false;
    // Cancels a leftover progress timer before a new one is armed, so two periodic timers never
    // both advance progress.
    cancelTimer(scheduler_, progressTimer_);
    startedAt_ = scheduler_.now();
    progressTimer_ = scheduler_.periodic(kProgressInterval, [this] { advanceProgress(); });
    emit changed();

    // The set's uuid is kept so putBack() restores the volume only on this same set.
    const TavrionModel& set = zebControlViewModelProvider().state();
    volumeUuid_ = set.uuid();
    volumeBefore_ = set.volume();
    // The tone is loud; at step 1 of 16 the neck speaker plays it only faintly.
    zebControlViewModelProvider().updateVolume(kToneVolume, true);

    // Saved before the tone takes its place, so putBack() can hand the recording back.
    keptRecording_ = wavFileManager().recording();
    try {
        wavFileManager().setRecording(TestTone::buildSineWaveWavBytes());
        player_ = AudioPlayServiceBuilder::build();
        player_->startPlaying();
    } catch (const std::exception& failure) {
        logger().error(QStringLiteral("The test tone could not be played: ") + QString::fromUtf8(failure.what()));
        // No tone timer was armed, so the run ends here. finish() still puts everything back and
        // judges the result.
        finish();
        return;
    }
    // Counted from the start request: the player's own start-up lies inside the 5 seconds.
    toneTimer_ = scheduler_.singleShot(kToneLength, [this] {
        // The fired timer's id is cleared so no later cancel refers to it.
        toneTimer_ = kNoTimer;
        finish();
    });
}

void UsbGameSpeakerCheckRun::noteVolumeMoved() {
    if (running_) volumeMoved_ = true;
}

void UsbGameSpeakerCheckRun::advanceProgress() {
    const auto elapsed = scheduler_.now() - startedAt_;
    // Example: 2500 ms elapsed out of 5000 gives 0.5. From 5000 ms on, p is held at 1 and the
    // periodic timer cancels itself.
    double p = static_cast<double>(elapsed.count()) / static_cast<double>(kToneLength.count());
    if (p >= 1.0) {
        p = 1.0;
        cancelTimer(scheduler_, progressTimer_);
    }
    progress_ = std::clamp(p, 0.0, 1.0);
    emit changed();
}

void UsbGameSpeakerCheckRun::finish() {
    // The tone stops and the volume is restored before the verdict is read.
    putBack();
    running_ = false;
    cancelTimer(scheduler_, progressTimer_);
    result_ = anySetReceivesUsbAudio();
    emit changed();
}

void UsbGameSpeakerCheckRun::stopTone() {
    if (player_) {
        player_->stopPlaying();
        player_.reset();
    }
    // Deletes the temporary file when the player left it behind.
    wavFileManager().stopPlayback();
}

void UsbGameSpeakerCheckRun::putBack() {
    stopTone();
    // Hands the kept recording back and leaves keptRecording_ empty.
    wavFileManager().setRecording(std::exchange(keptRecording_, std::nullopt));
    const TavrionModel& set = zebControlViewModelProvider().state();
    if (!volumeMoved_ && !volumeUuid_.isEmpty() && set.uuid() == volumeUuid_)
        zebControlViewModelProvider().updateVolume(volumeBefore_, true);
    // Clearing the uuid stops a second putBack() from restoring the volume again.
    volumeUuid_.clear();
}

bool UsbGameSpeakerCheckRun::anySetReceivesUsbAudio() {
    const AudioInputTrackerState& tracker = audioInputTrackerProvider().state();
    const QList<TavrionModel>& sets = tavrionListManager().list();
    // Each set must meet all three conditions on its own; an empty list gives false.
    return std::any_of(sets.begin(), sets.end(), [&](const TavrionModel& set) {
        return set.neckspeakerConnected() && set.selector() == Selector::usb &&
               tracker.stateOf(set.uuid(), Selector::usb) == AudioInputState::present;
    });
}
