#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// An audio input of the PC as the recorder lists it; the set's chat microphone is one of them.
struct AudioInputDevice {
    QString id;
    QString label;

    bool operator==(const AudioInputDevice&) const = default;
};

// The containers a recorder may be asked for. The microphone test only ever records WAV.
enum class AudioEncoder { wav, aacLc, opus, flac };

// How a recording is made: encoder, quality, the input to take it from and the voice-processing
// switches, which the microphone test keeps off so the user hears the microphone as it is.
struct RecordConfig {
    AudioEncoder encoder = AudioEncoder::wav;
    int bitRate = 128000;
    int sampleRate = 44100;
    int numChannels = 2;
    std::optional<AudioInputDevice> device;
    bool autoGain = false;
    bool echoCancel = false;
    bool noiseSuppress = false;
};

// Records from one input device into a file. All calls run on the UI thread.
class AudioRecorder {
public:
    virtual ~AudioRecorder() = default;

    // Whether the user allows this application to use the microphone.
    [[nodiscard]] virtual bool hasPermission() = 0;
    [[nodiscard]] virtual bool isEncoderSupported(AudioEncoder encoder) = 0;
    [[nodiscard]] virtual QList<AudioInputDevice> listInputDevices() = 0;
    // Starts writing to `path` (the file is created or replaced); false when recording could not start.
    [[nodiscard]] virtual bool start(const RecordConfig& config, const QString& path) = 0;
    // Ends the recording. `finished` runs once the file is complete and closed, possibly before stop()
    // returns; it also runs when nothing was being recorded.
    virtual void stop(std::function<void()> finished) = 0;
    // Releases the input; a recording still running is ended first.
    virtual void dispose() = 0;
};

// Makes a fresh recorder for each record service.
class AudioRecorderFactory {
public:
    virtual ~AudioRecorderFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<AudioRecorder> create() = 0;
};
