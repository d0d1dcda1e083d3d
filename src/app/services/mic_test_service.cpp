/*
 * Runs a microphone check that records from a set's chat microphone for up to ten seconds and then
 * plays the recording back, publishing the stage and elapsed time through the notifier's state.
 * One periodic scheduler timer of 100 ms advances the progress. Reaching the limit, stop(), or the
 * player's completion callback moves the stage to stop. Ending a recording is asynchronous:
 * finishingRecording_ stays true until the record service calls back. Until then a new recording
 * is refused and a playback request is parked in playbackWaiting_. The expected order is
 * startRecording from initial or stop, then stop or the limit, then startPlayback, then stop
 * again.
 */
#include "services/mic_test_service.h"

#include "app_context.h"
#include "services/audio_play_service_builder.h"
#include "services/audio_record_service_builder.h"
#include "model/state/model_catalogue.h"
#include "core/logger.h"

#include <chrono>

// Delegates to the injecting constructor with the scheduler taken from the application context and
// both audio services made by their builders.
MicTestService::MicTestService()
    : MicTestService(AppContext::current().service<Scheduler>(), AudioRecordServiceBuilder::build(),
                     AudioPlayServiceBuilder::build()) {}

MicTestService::MicTestService(Scheduler& scheduler,
                               std::unique_ptr<WindowsMacAudioRecordService> recordService,
                               std::unique_ptr<WindowsMacAudioPlayService> playService)
    : StateNotifier<MicTestState>(MicTestState(ProcessingState::initial, 0)),
      scheduler_(scheduler),
      audioRecordService_(std::move(recordService)),
      audioPlayService_(std::move(playService)) {
    // The completion listener is registered once for the object's life and captures this; the
    // destructor's dispose call cancels the timer and disposes both services.
    audioPlayService_->listenPlayer([this] { onPlayerCompleted(); });
}

MicTestService::~MicTestService() {
    dispose();
}

MicTestService& MicTestService::instance() {
    return AppContext::current().single<MicTestService>();
}

QString MicTestService::deviceLabel(Model model, CommunicationType communicationType) {
    // Over Bluetooth every model shares one fixed label; otherwise the label comes from the
    // model's edition found without a region.
    if (communicationType == CommunicationType::bluetooth) return QLatin1String(kBluetoothChatMicLabel);
    return QLatin1String(modelEdition(model).chatMicLabel);
}

bool MicTestService::startRecording(const TavrionModel& set) {
    const QString label = deviceLabel(set);
    const ProcessingState stage = state().stage();
    // A second call while recording or playing returns false and changes nothing.
    if (stage != ProcessingState::initial && stage != ProcessingState::stop) return false;
    if (finishingRecording_) {
        // The one file still holds the previous recording until it has been read back.
        logger().warning(QStringLiteral("Previous recording is still being completed"));
        return false;
    }
    // When the record service refuses to start, the state is left as it was and the caller gets
    // false.
    if (!audioRecordService_ || !audioRecordService_->startRecording(label)) return false;
    // Drops any playback request left over from the previous round, so it cannot fire after this
    // recording.
    playbackWaiting_ = false;
    setState(MicTestState(ProcessingState::recording, 0));
    // Progress restarts at 0 and the timer is rescheduled from this moment.
    startTick();
    return true;
}

void MicTestService::startPlayback() {
    // The stop stage is required, so playback is refused in the initial stage, before any
    // recording has been attempted.
    if (state().stage() != ProcessingState::stop) return;
    if (finishingRecording_) {
        // Playing now would play the previous recording or a mix of both: wait for this one.
        playbackWaiting_ = true;
        logger().info(QStringLiteral("Playback waits for the recording to complete"));
        return;
    }
    beginPlayback();
}

// Shared by startPlayback and by onRecordingComplete when a parked request is released.
void MicTestService::beginPlayback() {
    if (!audioPlayService_) return;
    audioPlayService_->startPlaying();
    setState(MicTestState(ProcessingState::playing, 0));
    startTick();
}

void MicTestService::stop() {
    const ProcessingState stage = state().stage();
    // From recording this only begins the asynchronous finish; the file is not ready yet when stop
    // returns.
    if (stage == ProcessingState::recording) finishRecording();
    if (stage == ProcessingState::playing && audioPlayService_) audioPlayService_->stopPlaying();
    playbackWaiting_ = false;
    // copyWith keeps the progress, so the page still shows how far the run got. The stage becomes
    // stop even when it was initial.
    setState(state().copyWith(ProcessingState::stop));
    cancelTimer(scheduler_, timer_);
}

void MicTestService::startTick() {
    // Cancelling first means only one periodic timer ever runs, even when a new run starts before
    // the old timer ended.
    cancelTimer(scheduler_, timer_);
    timer_ = scheduler_.periodic(std::chrono::milliseconds(tickMilliseconds), [this] { onTick(); });
}

void MicTestService::onTick() {
    const MicTestState next =
        state().copyWith(std::nullopt, state().progressMiliseconds() + tickMilliseconds);
    // The full progress is published before the stage changes, so the page sees 10,000 ms first
    // and then stop.
    setState(next);
    if (next.progressMiliseconds() < limitMilliseconds) return;
    cancelTimer(scheduler_, timer_);
    if (next.stage() == ProcessingState::recording) finishRecording();
    if (next.stage() == ProcessingState::playing && audioPlayService_) audioPlayService_->stopPlaying();
    setState(next.copyWith(ProcessingState::stop));
}

void MicTestService::finishRecording() {
    if (!audioRecordService_) return;
    // Set before stopRecording so that the flag is already true if the service calls back at once.
    finishingRecording_ = true;
    playbackWaiting_ = false;
    // The callback clears the flag and may start a parked playback.
    audioRecordService_->stopRecording([this] { onRecordingComplete(); });
}

void MicTestService::onRecordingComplete() {
    finishingRecording_ = false;
    // Playback starts here only if startPlayback asked for it while the file was being completed.
    if (!playbackWaiting_) return;
    playbackWaiting_ = false;
    // The stage is checked again because a stop-stage start is the only one beginPlayback is meant
    // for.
    if (state().stage() == ProcessingState::stop) beginPlayback();
}

void MicTestService::onPlayerCompleted() {
    // A completion can only end the playback that this test started.
    if (state().stage() != ProcessingState::playing) return;
    if (audioPlayService_) audioPlayService_->stopPlaying();
    setState(state().copyWith(ProcessingState::stop));
    cancelTimer(scheduler_, timer_);
}

void MicTestService::dispose() {
    cancelTimer(scheduler_, timer_);
    if (audioRecordService_) audioRecordService_->dispose();
    if (audioPlayService_) audioPlayService_->dispose();
    // Both flags are reset so that a later round starts with nothing pending.
    finishingRecording_ = false;
    playbackWaiting_ = false;
}
