/*
 * Checks that TestTone builds one fixed WAV file byte for byte. The 44-byte header must match
 * exactly and chosen frames must hold given bytes. Every frame must carry the same sample on left
 * and right, and the peak over the whole file must be exactly 9830.
 */
#include "services/setup/test_tone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Reads one little-endian 16-bit sample. Each stereo frame is 4 bytes after the header with
// channel 0 first, so frame 1 channel 1 starts at kHeaderBytes + 6.
std::int16_t sampleAt(const QByteArray& wav, int frame, int channel) {
    const int at = TestTone::kHeaderBytes + frame * 4 + channel * 2;
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(wav[at]) |
                                     (static_cast<std::uint8_t>(wav[at + 1]) << 8));
}

}  // namespace

TEST(TestTone, HeaderAndSizeAreTheFixedContract) {
    const QByteArray wav = TestTone::buildSineWaveWavBytes();
    // The size is the 44-byte header plus the 882000 data bytes named in the comment below.
    ASSERT_EQ(wav.size(), 882044);
    // RIFF 882036, "fmt " 16 PCM 2 ch 44100 176400 4 16, "data" 882000.
    EXPECT_EQ(wav.left(44), hex("52494646"
                                "74750d00"
                                "57415645"
                                "666d7420"
                                "10000000"
                                "0100"
                                "0200"
                                "44ac0000"
                                "10b10200"
                                "0400"
                                "1000"
                                "64617461"
                                "50750d00"));
}

TEST(TestTone, FramesCarryTheSameSineOnBothChannelsWithinItsPeak) {
    const QByteArray wav = TestTone::buildSineWaveWavBytes();
    ASSERT_EQ(wav.size(), TestTone::kFileBytes);
    const struct {
        int frame;
        const char* bytes;
    } frames[] = {{0, "00000000"}, {1, "68026802"}, {75, "9ad99ad9"}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.frame);
        EXPECT_EQ(wav.mid(TestTone::kHeaderBytes + f.frame * 4, 4), hex(f.bytes));
    }
    int peak = 0;
    // Scans every frame, not only the sampled ones, so a left/right mismatch or a larger peak
    // anywhere in the file is caught.
    for (int frame = 0; frame < TestTone::kFrames; ++frame) {
        const int left = sampleAt(wav, frame, 0);
        ASSERT_EQ(left, sampleAt(wav, frame, 1)) << "frame " << frame;
        peak = std::max(peak, std::abs(left));
    }
    EXPECT_EQ(peak, 9830);
}
