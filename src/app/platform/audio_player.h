#pragma once

#include <QString>

#include <functional>
#include <memory>

// What the player is doing, as its playback events report it.
enum class PlayerProcessingState { idle, loading, buffering, ready, completed };

// Plays one audio file on the default output. All calls run on the UI thread.
class AudioPlayer {
public:
    using StateListener = std::function<void(PlayerProcessingState)>;

    virtual ~AudioPlayer() = default;

    // The file to play next; an empty path leaves the player with nothing to play.
    virtual void setFilePath(const QString& path) = 0;
    virtual void play() = 0;
    // Stops and rewinds; no completion is reported for a stopped playback.
    virtual void stop() = 0;
    // Receives every change of the processing state; `completed` once a playback reached its end.
    virtual void setStateListener(StateListener listener) = 0;
    // Stops and releases the output; no event is reported afterwards.
    virtual void dispose() = 0;
};

// Makes a fresh player for each play service.
class AudioPlayerFactory {
public:
    virtual ~AudioPlayerFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<AudioPlayer> create() = 0;
};
