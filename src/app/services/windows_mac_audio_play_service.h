#pragma once

#include "platform/audio_player.h"

#include <functional>
#include <memory>

// Plays the recording that `WavFileManager` holds, through its temporary WAV file.
class WindowsMacAudioPlayService {
public:
    explicit WindowsMacAudioPlayService(std::unique_ptr<AudioPlayer> player);
    ~WindowsMacAudioPlayService();
    WindowsMacAudioPlayService(const WindowsMacAudioPlayService&) = delete;
    WindowsMacAudioPlayService& operator=(const WindowsMacAudioPlayService&) = delete;

    // Writes the recording to the file and plays it from the start.
    void startPlaying();
    // Stops the player and deletes the file.
    void stopPlaying();
    // `callback` runs whenever a playback has reached its end.
    void listenPlayer(std::function<void()> callback);
    void dispose();

private:
    void setUpAudioFile();

    std::unique_ptr<AudioPlayer> player_;
};
