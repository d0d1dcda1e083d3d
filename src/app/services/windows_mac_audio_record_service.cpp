/*
 * Records from a named input device into the path that WavFileManager gives, and once the recorder
 * has stopped, has WavFileManager take the file into memory. startRecording checks permission,
 * clears a leftover file, picks the device by label and starts a fixed WAV configuration.
 * stopRecording's callback does its work only while the service has not been disposed.
 */
#include "services/windows_mac_audio_record_service.h"

#include "core/logger.h"
#include "services/wav_file_manager.h"

#include <QFile>

WindowsMacAudioRecordService::WindowsMacAudioRecordService(std::unique_ptr<AudioRecorder> recorder)
    : recorder_(std::move(recorder)) {}

WindowsMacAudioRecordService::~WindowsMacAudioRecordService() {
    dispose();
}

bool WindowsMacAudioRecordService::hasPermission() {
    return recorder_ && recorder_->hasPermission();
}

void WindowsMacAudioRecordService::checkEncoder() {
    const bool supported = recorder_->isEncoderSupported(AudioEncoder::wav);
    logger().info(QStringLiteral("wav") + QStringLiteral(" supported: ") +
                  (supported ? QStringLiteral("true") : QStringLiteral("false")));
}

std::optional<AudioInputDevice> WindowsMacAudioRecordService::findDevice(
    const QList<AudioInputDevice>& devices, const QString& wanted) {
    // Both sides are upper-cased, so "mic" matches a label "USB MIC (2)"; an empty `wanted`
    // matches the first listed device.
    const QString upperWanted = wanted.toUpper();
    for (const auto& device : devices) {
        if (device.label.toUpper().contains(upperWanted)) return device;
    }
    return std::nullopt;
}

bool WindowsMacAudioRecordService::startRecording(const QString& deviceLabel) {
    if (!hasPermission()) return false;
    checkEncoder();

    const QString path = wavFileManager().startRecord();
    // A leftover file at the path is removed before recording; a failed removal is only logged,
    // and recording still goes on.
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path)) {
        logger().error(QStringLiteral("Error while deleting file: ") + path);
    }

    const QList<AudioInputDevice> devices = recorder_->listInputDevices();
    for (const auto& device : devices) {
        logger().info(QStringLiteral("      id: ") + device.id + QStringLiteral("\n      label: ") +
                      device.label + QStringLiteral("\n      "));
    }
    const auto device = findDevice(devices, deviceLabel);
    if (!device) {
        logger().error(QStringLiteral("Not found: ") + deviceLabel);
        return false;
    }

    RecordConfig config;
    config.encoder = AudioEncoder::wav;
    config.bitRate = 128000;
    config.sampleRate = 44100;
    config.numChannels = 2;
    config.device = device;
    config.autoGain = false;
    config.echoCancel = false;
    config.noiseSuppress = false;
    return recorder_->start(config, path);
}

void WindowsMacAudioRecordService::stopRecording(std::function<void()> done) {
    // Without a recorder, `done` still runs at once, so the caller is not left waiting.
    if (!recorder_) {
        if (done) done();
        return;
    }
    // The weak pointer expires when dispose resets alive_, so a stop that finishes after disposal
    // neither reads the file nor calls `done`.
    recorder_->stop([alive = std::weak_ptr<bool>(alive_), done = std::move(done)] {
        if (alive.expired()) return;
        wavFileManager().stopRecord();
        if (done) done();
    });
}

void WindowsMacAudioRecordService::dispose() {
    if (!recorder_) return;
    alive_.reset();
    recorder_->dispose();
    recorder_.reset();
}
