/*
 * Fake recorders log their calls on the shared script. start() creates or empties the file. stop()
 * writes fileBytes into that file and runs the finish callback, either at once or, with holdStop
 * set, when the test calls completeStop().
 */
#include "fake_audio_recorder.h"

#include <QFile>

void FakeRecorderScript::completeStop() {
    if (!pendingFinish) return;
    if (!lastPath.isEmpty()) {
        QFile file(lastPath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(fileBytes);
    }
    recording = false;
    // The callback is moved out and the member cleared before the call, so a repeated
    // completeStop() does nothing and the callback may begin another stop.
    auto finish = std::move(pendingFinish);
    pendingFinish = nullptr;
    finish();
}

bool FakeAudioRecorder::start(const RecordConfig& config, const QString& path) {
    ++script_->starts;
    script_->lastConfig = config;
    script_->lastPath = path;
    // The config and path are stored before any failure, so a test can check what a refused start
    // asked for.
    if (!script_->startSucceeds || path.isEmpty()) return false;
    // A real recorder creates its file at once; the header is completed when it stops.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    script_->recording = true;
    return true;
}

void FakeAudioRecorder::stop(std::function<void()> finished) {
    ++script_->stops;
    script_->pendingFinish = std::move(finished);
    if (!script_->holdStop) script_->completeStop();
}

void FakeAudioRecorder::dispose() {
    script_->disposed = true;
    script_->recording = false;
    script_->pendingFinish = nullptr;
}
