/*
 * Streams raw samples into a WAV file: begin writes a header with zero sizes and opens this
 * device, each write goes straight to the file and adds to the byte count, and finish rewrites the
 * header in place with that count.
 */
#include "host/wav_file_writer.h"

WavFileWriter::~WavFileWriter() {
    if (isOpen()) (void)finish();
}

bool WavFileWriter::begin(const QString& path, const WavFormat& format) {
    // A recording still open is completed before the new file replaces it.
    if (isOpen()) (void)finish();
    format_ = format;
    dataBytes_ = 0;
    file_.setFileName(path);
    // Unbuffered: what the input delivered is on disk at once, so a cut-short take keeps its samples.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
    if (file_.write(wavHeader(format_, 0)) != kWavHeaderSize) {
        file_.close();
        return false;
    }
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 WavFileWriter::writeData(const char* data, qint64 length) {
    const qint64 written = file_.write(data, length);
    if (written > 0) dataBytes_ += static_cast<quint64>(written);
    return written;
}

bool WavFileWriter::finish() {
    if (!isOpen()) return false;
    // The device closes first, so no more samples arrive while the header is rewritten.
    close();
    const bool ok =
        file_.seek(0) && file_.write(wavHeader(format_, dataBytes_)) == kWavHeaderSize && file_.flush();
    file_.close();
    return ok;
}
