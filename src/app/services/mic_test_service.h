#pragma once

#include "model/state/tavrion_model.h"
#include "platform/scheduler.h"
#include "services/mic_test_state.h"
#include "services/windows_mac_audio_play_service.h"
#include "services/windows_mac_audio_record_service.h"
#include "core/state_notifier.h"

#include <memory>

// The microphone test of the sound page: records ten seconds from the set's chat microphone and plays
// the recording back. The stage follows its own clock of 100-ms ticks.
class MicTestService : public StateNotifier<MicTestState> {
public:
    static constexpr int tickMilliseconds = 100;
    static constexpr int limitMilliseconds = 10'000;

    // With the services made by their builders and the registered scheduler.
    MicTestService();
    MicTestService(Scheduler& scheduler, std::unique_ptr<WindowsMacAudioRecordService> recordService,
                   std::unique_ptr<WindowsMacAudioPlayService> playService);
    ~MicTestService() override;

    static MicTestService& instance();

    // The label of the set's chat microphone among the PC's input devices.
    [[nodiscard]] static QString deviceLabel(Model model, CommunicationType communicationType);

    [[nodiscard]] static QString deviceLabel(const TavrionModel& set) {
        return deviceLabel(set.model(), set.communicationType());
    }

    // Starts recording from the set's chat microphone; true when recording started.
    [[nodiscard]] bool startRecording(const TavrionModel& set);
    void startPlayback();
    void stop();
    void dispose();

    // True from the end of a recording until its file has been taken into memory.
    [[nodiscard]] bool isFinishingRecording() const { return finishingRecording_; }

private:
    void startTick();
    void onTick();
    void finishRecording();
    void onRecordingComplete();
    void beginPlayback();
    void onPlayerCompleted();

    Scheduler& scheduler_;
    std::unique_ptr<WindowsMacAudioRecordService> audioRecordService_;
    std::unique_ptr<WindowsMacAudioPlayService> audioPlayService_;
    TimerId timer_ = kNoTimer;
    bool finishingRecording_ = false;
    bool playbackWaiting_ = false;
};

inline MicTestService& micTestServiceProvider() {
    return MicTestService::instance();
}
