#include "services/setup/test_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

void appendLe(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

QByteArray TestTone::buildSineWaveWavBytes() {
    QByteArray out;
    out.reserve(kFileBytes);
    out.append("RIFF", 4);
    appendLe(out, 882036, 4);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendLe(out, 16, 4);       // format chunk size
    appendLe(out, 1, 2);        // PCM
    appendLe(out, 2, 2);        // channels
    appendLe(out, 44100, 4);    // frames per second
    appendLe(out, 176400, 4);   // bytes per second
    appendLe(out, 4, 2);        // bytes per frame
    appendLe(out, 16, 2);       // bits per sample
    out.append("data", 4);
    appendLe(out, 882000, 4);

    const double amplitude = std::clamp(kAmplitude, 0.0, 1.0);
    // 2π × 440 as the double the tone was defined with; the products keep their order so every
    // sample rounds the same way on every platform.
    constexpr double kRadiansPerSecond = 2764.601535159018;
    for (int i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i) / 44100.0;
        const double s = std::sin(t * kRadiansPerSecond) * amplitude * 32767.0;
        // std::lround rounds halves away from zero; -32768 is left out so the wave stays symmetric.
        const long n = std::clamp(std::lround(s), -32767L, 32767L);
        const char low = static_cast<char>(n & 0xFF);
        const char high = static_cast<char>((n >> 8) & 0xFF);
        out.append(low).append(high).append(low).append(high);
    }
    return out;
}
