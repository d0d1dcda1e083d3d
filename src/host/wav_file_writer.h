#pragma once

#include "host/wav_header.h"

#include <QFile>
#include <QIODevice>

// The file end of a recording: the audio input pushes raw samples in, and the writer keeps a valid
// WAV header in front of them. The sizes in the header are filled in when the recording finishes.
class WavFileWriter final : public QIODevice {
public:
    WavFileWriter() = default;
    ~WavFileWriter() override;

    // Creates or replaces the file at `path` and writes a header for an empty recording.
    [[nodiscard]] bool begin(const QString& path, const WavFormat& format);
    // Fills in the final sizes and closes the file; false when the file could not be completed.
    [[nodiscard]] bool finish();

    [[nodiscard]] quint64 dataBytes() const { return dataBytes_; }
    [[nodiscard]] QString errorText() const { return file_.errorString(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    QFile file_;
    WavFormat format_;
    quint64 dataBytes_ = 0;
};
