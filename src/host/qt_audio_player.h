/*
 * Plays files through Qt and hands out one new player per `create` call. `output_` is declared
 * before `player_`, so the player is destroyed first and never outlives the output it plays into.
 */
#pragma once

#include "platform/audio_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>

// Plays a file on the default output through Qt's media player.
class QtAudioPlayer final : public AudioPlayer {
public:
    QtAudioPlayer();
    ~QtAudioPlayer() override;

    void setFilePath(const QString& path) override;
    void play() override;
    void stop() override;
    void setStateListener(StateListener listener) override { listener_ = std::move(listener); }
    void dispose() override;

private:
    void report(PlayerProcessingState state);

    QAudioOutput output_;
    QMediaPlayer player_;
    StateListener listener_;
    // Once set, every public call does nothing and no state is reported.
    bool disposed_ = false;
};

class QtAudioPlayerFactory final : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> create() override { return std::make_unique<QtAudioPlayer>(); }
};
