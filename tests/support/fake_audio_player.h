#pragma once

#include "platform/audio_player.h"

#include <QByteArray>

#include <memory>

// What the fake players of one factory were asked, and a hand on their completion event.
struct FakePlayerScript {
    QString filePath;
    // The file's bytes when play() was called: what the user would have heard.
    QByteArray playedBytes;
    bool playedFileExisted = false;
    int plays = 0;
    int stops = 0;
    bool playing = false;
    bool disposed = false;
    AudioPlayer::StateListener listener;

    // Reports that the playback reached its end, as the real player does.
    void complete();
};

class FakeAudioPlayer final : public AudioPlayer {
public:
    explicit FakeAudioPlayer(std::shared_ptr<FakePlayerScript> script) : script_(std::move(script)) {}

    void setFilePath(const QString& path) override { script_->filePath = path; }
    void play() override;
    void stop() override;
    void setStateListener(StateListener listener) override { script_->listener = std::move(listener); }
    void dispose() override;

private:
    std::shared_ptr<FakePlayerScript> script_;
};

class FakeAudioPlayerFactory final : public AudioPlayerFactory {
public:
    std::unique_ptr<AudioPlayer> create() override { return std::make_unique<FakeAudioPlayer>(script); }

    std::shared_ptr<FakePlayerScript> script = std::make_shared<FakePlayerScript>();
};
