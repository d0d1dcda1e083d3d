#pragma once

#include "platform/audio_recorder.h"

#include <QByteArray>

#include <memory>

// What the fake recorders of one factory answer, and what they were asked. Tests set the answers
// before the service under test makes its recorder and read the requests afterwards.
struct FakeRecorderScript {
    bool permission = true;
    bool encoderSupported = true;
    QList<AudioInputDevice> devices;
    bool startSucceeds = true;
    // The bytes the recorder leaves in its file when it stops.
    QByteArray fileBytes = QByteArrayLiteral("RIFF-recorded");
    // When set, a stop completes only on completeStop(), like a recorder still flushing its file.
    bool holdStop = false;

    std::optional<RecordConfig> lastConfig;
    QString lastPath;
    int starts = 0;
    int stops = 0;
    bool recording = false;
    bool disposed = false;
    std::function<void()> pendingFinish;

    // Writes the file and reports the end of a held stop.
    void completeStop();
};

class FakeAudioRecorder final : public AudioRecorder {
public:
    explicit FakeAudioRecorder(std::shared_ptr<FakeRecorderScript> script) : script_(std::move(script)) {}

    bool hasPermission() override { return script_->permission; }
    bool isEncoderSupported(AudioEncoder encoder) override {
        return encoder == AudioEncoder::wav && script_->encoderSupported;
    }
    QList<AudioInputDevice> listInputDevices() override { return script_->devices; }
    bool start(const RecordConfig& config, const QString& path) override;
    void stop(std::function<void()> finished) override;
    void dispose() override;

private:
    std::shared_ptr<FakeRecorderScript> script_;
};

class FakeAudioRecorderFactory final : public AudioRecorderFactory {
public:
    std::unique_ptr<AudioRecorder> create() override { return std::make_unique<FakeAudioRecorder>(script); }

    std::shared_ptr<FakeRecorderScript> script = std::make_shared<FakeRecorderScript>();
};
