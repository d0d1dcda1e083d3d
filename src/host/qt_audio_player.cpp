/*
 * Drives a `QMediaPlayer` that plays on its own audio output. Media status changes are turned into
 * `PlayerProcessingState` values for a single listener. After `dispose` every call is a no-op and
 * nothing more is reported. The destructor disposes too, so a listener never hears from a player
 * that is being torn down.
 */
#include "host/qt_audio_player.h"

#include "core/logger.h"

#include <QUrl>

QtAudioPlayer::QtAudioPlayer() {
    // Without an audio output attached, `QMediaPlayer` plays no sound.
    player_.setAudioOutput(&output_);
    // `player_` is the context object, so the connection ends with the player. It is a member of
    // `this`, so the captured pointer cannot outlive it.
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                     [this](QMediaPlayer::MediaStatus status) {
                         switch (status) {
                             case QMediaPlayer::NoMedia:
                             case QMediaPlayer::InvalidMedia:
                                 // A file that cannot be decoded (InvalidMedia) is reported as
                                 // idle, not as a separate error state.
                                 report(PlayerProcessingState::idle);
                                 break;
                             case QMediaPlayer::LoadingMedia:
                                 report(PlayerProcessingState::loading);
                                 break;
                             case QMediaPlayer::BufferingMedia:
                             case QMediaPlayer::StalledMedia:
                                 // Stalled playback is reported as buffering, like buffering at
                                 // the start.
                                 report(PlayerProcessingState::buffering);
                                 break;
                             case QMediaPlayer::LoadedMedia:
                             case QMediaPlayer::BufferedMedia:
                                 // LoadedMedia and BufferedMedia both mean playable, so both map
                                 // to ready.
                                 report(PlayerProcessingState::ready);
                                 break;
                             case QMediaPlayer::EndOfMedia:
                                 report(PlayerProcessingState::completed);
                                 break;
                         }
                     });
    QObject::connect(
        &player_, &QMediaPlayer::errorOccurred, &player_,
        [](QMediaPlayer::Error, const QString& text) { logger().error(QStringLiteral("Player: ") + text); });
}

QtAudioPlayer::~QtAudioPlayer() {
    dispose();
}

void QtAudioPlayer::setFilePath(const QString& path) {
    if (disposed_) return;
    // The same path holds a new recording each time: drop the old source so the file is read anew.
    player_.setSource(QUrl());
    // An empty path leaves the player with no source.
    if (!path.isEmpty()) player_.setSource(QUrl::fromLocalFile(path));
}

void QtAudioPlayer::play() {
    if (!disposed_) player_.play();
}

void QtAudioPlayer::stop() {
    if (!disposed_) player_.stop();
}

void QtAudioPlayer::report(PlayerProcessingState state) {
    if (!disposed_ && listener_) listener_(state);
}

void QtAudioPlayer::dispose() {
    if (disposed_) return;
    // Set before stopping, so `report` drops any status changes caused by the stop and the cleared
    // source.
    disposed_ = true;
    listener_ = nullptr;
    player_.stop();
    player_.setSource(QUrl());
}
