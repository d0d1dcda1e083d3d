#pragma once

#include <QByteArray>

// The test tone of the PC audio-output check: a 5-second 440 Hz sine, 16-bit PCM stereo at 44,100
// frames per second, as a whole WAV file. Its bytes are fixed: the header numbers are constants, not
// computed from the sample count, so any change here changes what the check plays.
class TestTone {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kFrames = 220500;
    static constexpr int kHeaderBytes = 44;
    static constexpr int kFileBytes = kHeaderBytes + kFrames * 4;
    static constexpr double kAmplitude = 0.3;

    [[nodiscard]] static QByteArray buildSineWaveWavBytes();
};
