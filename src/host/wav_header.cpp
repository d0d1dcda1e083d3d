/*
 * Builds the 44-byte header: a RIFF chunk whose size counts everything after its first 8 bytes, a
 * 16-byte fmt chunk, then the data chunk's size.
 */
#include "host/wav_header.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {
void put16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}
void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
}  // namespace

QByteArray wavHeader(const WavFormat& format, quint64 dataBytes) {
    // The RIFF size is data plus 36, so data is capped at 2^32−1 minus 36 to keep that sum from
    // wrapping.
    constexpr quint64 maxData = std::numeric_limits<quint32>::max() - (kWavHeaderSize - 8);
    const auto data = static_cast<quint32>(std::min(dataBytes, maxData));
    // Bytes per sample frame: for example 2 channels × 16 bits / 8 = 4, so the byte rate is 44100
    // × 4 = 176400.
    const auto blockAlign = static_cast<quint16>(format.channels * format.bitsPerSample / 8);
    constexpr quint16 pcm = 1;
    constexpr quint16 ieeeFloat = 3;

    QByteArray out;
    out.reserve(kWavHeaderSize);
    out.append("RIFF", 4);
    put32(out, data + kWavHeaderSize - 8);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(out, 16);
    put16(out, format.isFloat ? ieeeFloat : pcm);
    put16(out, static_cast<quint16>(format.channels));
    put32(out, static_cast<quint32>(format.sampleRate));
    put32(out, static_cast<quint32>(format.sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, static_cast<quint16>(format.bitsPerSample));
    out.append("data", 4);
    put32(out, data);
    return out;
}
