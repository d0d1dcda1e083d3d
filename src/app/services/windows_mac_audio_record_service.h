#pragma once

#include "platform/audio_recorder.h"

#include <QString>

#include <functional>
#include <memory>

// Records the set's chat microphone into the temporary WAV file of `WavFileManager`.
class WindowsMacAudioRecordService {
public:
    explicit WindowsMacAudioRecordService(std::unique_ptr<AudioRecorder> recorder);
    ~WindowsMacAudioRecordService();
    WindowsMacAudioRecordService(const WindowsMacAudioRecordService&) = delete;
    WindowsMacAudioRecordService& operator=(const WindowsMacAudioRecordService&) = delete;

    // Starts recording from the first input device whose label contains `deviceLabel`, ignoring case.
    // False without microphone permission, without such a device or when the recorder refuses.
    [[nodiscard]] bool startRecording(const QString& deviceLabel);
    // Stops the recorder and takes the finished file into memory; `done` runs after that, once the
    // recording is complete.
    void stopRecording(std::function<void()> done = {});
    void dispose();

    // The device whose label contains `wanted` in any letter case; the first listed wins.
    [[nodiscard]] static std::optional<AudioInputDevice> findDevice(const QList<AudioInputDevice>& devices,
                                                                    const QString& wanted);

private:
    [[nodiscard]] bool hasPermission();
    void checkEncoder();

    std::unique_ptr<AudioRecorder> recorder_;
    // Cleared on disposal so that a stop still finishing cannot reach a service that is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
