#pragma once

#include <QByteArray>
#include <QtGlobal>

// The sample layout of a PCM recording.
struct WavFormat {
    int sampleRate = 44100;
    int channels = 2;
    int bitsPerSample = 16;
    bool isFloat = false;

    bool operator==(const WavFormat&) const = default;
};

// The 44-byte RIFF/WAVE header in front of `dataBytes` bytes of interleaved little-endian samples.
// Sizes beyond what the 32-bit fields hold are clamped, so an overlong take still opens.
[[nodiscard]] QByteArray wavHeader(const WavFormat& format, quint64 dataBytes);

inline constexpr int kWavHeaderSize = 44;
