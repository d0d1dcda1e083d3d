/*
 * Records from an audio input into a WAV file. `start` picks the device and settles a format. It
 * opens `writer_` with the header fields for that format, then has a `QAudioSource` push samples
 * into the writer. `finish` stops the source before completing the file. `stop`, `dispose`, the
 * destructor and a further `start` all end a recording through `finish`, so the file is always
 * completed. Only the WAV encoder is accepted.
 */
#include "host/qt_audio_recorder.h"

#include "core/logger.h"

#include <QAudioSource>
#include <QMediaDevices>

namespace {

// Turns Qt's sample format into WAV header fields. For example, Float gives 32 bits with `isFloat`
// set. Any other format gives nullopt, and `start` then fails.
std::optional<WavFormat> wavFormatOf(const QAudioFormat& format) {
    WavFormat wav;
    wav.sampleRate = format.sampleRate();
    wav.channels = format.channelCount();
    switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
            wav.bitsPerSample = 8;
            break;
        case QAudioFormat::Int16:
            wav.bitsPerSample = 16;
            break;
        case QAudioFormat::Int32:
            wav.bitsPerSample = 32;
            break;
        case QAudioFormat::Float:
            wav.bitsPerSample = 32;
            wav.isFloat = true;
            break;
        default:
            return std::nullopt;
    }
    return wav;
}

}  // namespace

QtAudioRecorder::QtAudioRecorder() = default;

QtAudioRecorder::~QtAudioRecorder() {
    dispose();
}

QList<AudioInputDevice> QtAudioRecorder::listInputDevices() {
    QList<AudioInputDevice> devices;
    for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
        devices.append({QString::fromUtf8(device.id()), device.description()});
    }
    return devices;
}

bool QtAudioRecorder::start(const RecordConfig& config, const QString& path) {
    // A recording still running is completed before the new one begins.
    if (source_) finish();
    if (config.encoder != AudioEncoder::wav) {
        logger().error(QStringLiteral("Recorder: only WAV recording is supported"));
        return false;
    }
    if (config.autoGain || config.echoCancel || config.noiseSuppress) {
        logger().warning(
            QStringLiteral("Recorder: voice processing is not available; recording unprocessed"));
    }
    QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (config.device) {
        // A requested device that is not found leaves `input` null, so `start` fails instead of
        // falling back to the default input. If two devices share an id, the last one matches.
        input = {};
        for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
            if (QString::fromUtf8(device.id()) == config.device->id) input = device;
        }
    }
    if (input.isNull()) {
        logger().error(QStringLiteral("Recorder: input device not available"));
        return false;
    }

    QAudioFormat format;
    format.setSampleRate(config.sampleRate);
    format.setChannelCount(config.numChannels);
    // Asks for 16-bit signed samples at the requested rate and channel count, e.g. 44100 Hz mono.
    format.setSampleFormat(QAudioFormat::Int16);
    if (!input.isFormatSupported(format)) {
        // Record in what the device offers rather than not at all; the header says what it is.
        format = input.preferredFormat();
        logger().info(QStringLiteral("Recorder: device format %1 Hz, %2 channels")
                          .arg(format.sampleRate())
                          .arg(format.channelCount()));
    }
    const auto wav = wavFormatOf(format);
    if (!wav || !writer_.begin(path, *wav)) {
        logger().error(QStringLiteral("Recorder: cannot write ") + path + QStringLiteral(": ") +
                       writer_.errorText());
        return false;
    }

    // The PCM stream's rate follows from the sample format; the requested bit rate applies to
    // compressed encoders only.
    source_ = std::make_unique<QAudioSource>(input, format);
    QAudioSource* source = source_.get();
    // `source` is the context object, so this connection ends when `source_` is reset.
    QObject::connect(source, &QAudioSource::stateChanged, source, [source](QAudio::State) {
        // An input that fails later (unplugged, taken away) ends with a short file; say why.
        if (source->error() != QAudio::NoError) {
            logger().error(QStringLiteral("Recorder: audio input error (%1)").arg(source->error()));
        }
    });
    // The source writes its samples straight into `writer_`, with no copy kept here.
    source_->start(&writer_);
    if (source_->error() != QAudio::NoError) {
        logger().error(QStringLiteral("Recorder: audio input failed to start (%1)").arg(source_->error()));
        // Also completes the file that `begin` opened, so a failed start does not leave it open.
        finish();
        return false;
    }
    return true;
}

void QtAudioRecorder::finish() {
    // The source stops before the writer completes, so no samples arrive after the file is closed.
    if (source_) {
        source_->stop();
        source_.reset();
    }
    // The `isOpen` check makes `finish` harmless when nothing is being recorded, e.g. on a second
    // `dispose`.
    if (writer_.isOpen() && !writer_.finish()) {
        logger().error(QStringLiteral("Recorder: cannot complete the recording: ") + writer_.errorText());
    }
}

void QtAudioRecorder::stop(std::function<void()> finished) {
    finish();
    // Called synchronously once the file is completed, even when completing it failed.
    if (finished) finished();
}

void QtAudioRecorder::dispose() {
    finish();
}
