#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Keeps the last recording in memory and owns the one temporary WAV file in the user's documents
// folder. The file exists only while a recording is made (it is read back and deleted at its end) and
// while something is played from it, so no sound of the user lingers on disk.
class WavFileManager {
public:
    static constexpr const char* fileName = "Velmaro.wav";

    static WavFileManager& instance();

    // Fixes the file path from the documents folder and removes a file that an earlier run left behind.
    void init();

    // The path to record into, or "" before init().
    [[nodiscard]] QString startRecord() const;
    // Reads the finished recording into memory and deletes the file.
    void stopRecord();
    // Writes the recording to the file for the player and gives its path; "" when there is no path or
    // no recording yet.
    [[nodiscard]] QString startPlayback() const;
    // Deletes the file once playback has ended.
    void stopPlayback() const;

    [[nodiscard]] const std::optional<QString>& path() const { return path_; }
    // The bytes of the last finished recording. Other features may put a WAV of their own here (the
    // PC audio-output check stores its test tone), which the play key then plays.
    [[nodiscard]] const std::optional<QByteArray>& recording() const { return recording_; }
    void setRecording(std::optional<QByteArray> wav) { recording_ = std::move(wav); }

private:
    std::optional<QString> path_;
    std::optional<QByteArray> recording_;
};

inline WavFileManager& wavFileManager() {
    return WavFileManager::instance();
}
