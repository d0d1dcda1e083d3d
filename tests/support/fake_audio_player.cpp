/*
 * Fake players record every call on the script they share with the test. play() reads the file at
 * once, and it counts as playing only when the path is set and the file exists. It always reports
 * ready, while completion comes only from the test through complete().
 */
#include "fake_audio_player.h"

#include <QFile>

void FakePlayerScript::complete() {
    // This does nothing after stop() or dispose(), so a test's completion reaches the listener at
    // most once for each play().
    if (!playing || disposed) return;
    playing = false;
    if (listener) listener(PlayerProcessingState::completed);
}

void FakeAudioPlayer::play() {
    ++script_->plays;
    QFile file(script_->filePath);
    script_->playedFileExisted = !script_->filePath.isEmpty() && file.exists();
    script_->playedBytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    script_->playing = script_->playedFileExisted;
    if (script_->listener) script_->listener(PlayerProcessingState::ready);
}

void FakeAudioPlayer::stop() {
    ++script_->stops;
    script_->playing = false;
}

void FakeAudioPlayer::dispose() {
    script_->disposed = true;
    script_->playing = false;
    script_->listener = nullptr;
}
