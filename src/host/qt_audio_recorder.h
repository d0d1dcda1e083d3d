#pragma once

#include "host/wav_file_writer.h"
#include "platform/audio_recorder.h"

#include <QAudioDevice>

#include <memory>

class QAudioSource;

// Records from an input of the PC through Qt's audio input into a WAV file of our own writing.
class QtAudioRecorder final : public AudioRecorder {
public:
    QtAudioRecorder();
    ~QtAudioRecorder() override;

    // The desktop has no per-application microphone prompt that Qt could ask; access is granted.
    bool hasPermission() override { return true; }
    bool isEncoderSupported(AudioEncoder encoder) override { return encoder == AudioEncoder::wav; }
    QList<AudioInputDevice> listInputDevices() override;
    bool start(const RecordConfig& config, const QString& path) override;
    void stop(std::function<void()> finished) override;
    void dispose() override;

private:
    void finish();

    std::unique_ptr<QAudioSource> source_;
    WavFileWriter writer_;
};

class QtAudioRecorderFactory final : public AudioRecorderFactory {
public:
    std::unique_ptr<AudioRecorder> create() override { return std::make_unique<QtAudioRecorder>(); }
};
