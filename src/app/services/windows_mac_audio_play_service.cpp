/*
 * Drives an AudioPlayer over the temporary WAV file that WavFileManager keeps. startPlaying writes
 * the recording out and points the player at it. stopPlaying stops the player and deletes the
 * file. dispose detaches the state listener before it releases the player.
 */
#include "services/windows_mac_audio_play_service.h"

#include "services/wav_file_manager.h"

WindowsMacAudioPlayService::WindowsMacAudioPlayService(std::unique_ptr<AudioPlayer> player)
    : player_(std::move(player)) {}

WindowsMacAudioPlayService::~WindowsMacAudioPlayService() {
    dispose();
}

void WindowsMacAudioPlayService::setUpAudioFile() {
    player_->setFilePath(wavFileManager().startPlayback());
}

void WindowsMacAudioPlayService::startPlaying() {
    if (!player_) return;
    setUpAudioFile();
    // Stopping first makes a play that is still running start again from the beginning.
    player_->stop();
    player_->play();
}

void WindowsMacAudioPlayService::stopPlaying() {
    if (player_) player_->stop();
    wavFileManager().stopPlayback();
}

void WindowsMacAudioPlayService::listenPlayer(std::function<void()> callback) {
    if (!player_) return;
    player_->setStateListener([callback = std::move(callback)](PlayerProcessingState state) {
        if (state == PlayerProcessingState::completed && callback) callback();
    });
}

void WindowsMacAudioPlayService::dispose() {
    if (!player_) return;
    player_->setStateListener({});
    player_->dispose();
    player_.reset();
}
