/*
 * Checks the bytes of wavHeader field by field against a table of formats. Also checks
 * WavFileWriter: begin writes a header for zero data bytes, write appends samples, and finish
 * leaves the header describing the bytes actually written.
 */
#include "host/wav_header.h"
#include "host/wav_file_writer.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// RIFF stores its numbers little-endian, so these read an integer at a byte offset.
quint32 u32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 u16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Byte rate is rate × channels × bytes per sample, and block align is channels × bytes per sample.
// For example, float stereo at 48000 Hz gives 48000 × 2 × 4 = 384000 and 8, with tag 3 for float
// and 1 otherwise. 2^32 data bytes overflow the 32-bit field, so the field is capped at 0xFFFFFFFF
// − 36 and the RIFF size (data + 36) lands exactly on 0xFFFFFFFF.
TEST(WavHeader, DescribesTheSamplesThatFollowIt) {
    struct Case {
        const char* name;
        WavFormat format;
        quint64 dataBytes;
        quint16 tag;
        quint32 byteRate;
        quint16 blockAlign;
        quint32 dataField;
    };
    const Case cases[] = {
        {"empty stereo 16-bit", {44100, 2, 16, false}, 0, 1, 176400, 4, 0},
        {"one second stereo", {44100, 2, 16, false}, 176400, 1, 176400, 4, 176400},
        {"mono 8-bit", {8000, 1, 8, false}, 3, 1, 8000, 1, 3},
        {"float stereo", {48000, 2, 32, true}, 384000, 3, 384000, 8, 384000},
        {"too long for the header", {44100, 2, 16, false}, 0x1'0000'0000ULL, 1, 176400, 4, 0xFFFFFFFFu - 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray h = wavHeader(c.format, c.dataBytes);
        ASSERT_EQ(h.size(), kWavHeaderSize);
        EXPECT_EQ(h.left(4), "RIFF");
        EXPECT_EQ(u32(h, 4), c.dataField + 36);
        EXPECT_EQ(h.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(u32(h, 16), 16u);
        EXPECT_EQ(u16(h, 20), c.tag);
        EXPECT_EQ(u16(h, 22), c.format.channels);
        EXPECT_EQ(u32(h, 24), static_cast<quint32>(c.format.sampleRate));
        EXPECT_EQ(u32(h, 28), c.byteRate);
        EXPECT_EQ(u16(h, 32), c.blockAlign);
        EXPECT_EQ(u16(h, 34), c.format.bitsPerSample);
        EXPECT_EQ(h.mid(36, 4), "data");
        EXPECT_EQ(u32(h, 40), c.dataField);
    }
}

TEST(WavFileWriter, FinishedFileIsHeaderFollowedByEverySampleWritten) {
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    const WavFormat format{44100, 2, 16, false};
    WavFileWriter writer;
    ASSERT_TRUE(writer.begin(path, format));
    QFile during(path);
    ASSERT_TRUE(during.open(QIODevice::ReadOnly));
    // Right after begin the file already holds a complete header for zero bytes.
    EXPECT_EQ(during.readAll(), wavHeader(format, 0)) << "a file cut short still opens as an empty recording";

    const QByteArray first(1000, '\x11'), second(2024, '\x22');
    EXPECT_EQ(writer.write(first), first.size());
    EXPECT_EQ(writer.write(second), second.size());
    ASSERT_TRUE(writer.finish());

    QFile done(path);
    ASSERT_TRUE(done.open(QIODevice::ReadOnly));
    // 1000 + 2024 = 3024 data bytes, so the header must be rewritten for 3024.
    EXPECT_EQ(done.readAll(), wavHeader(format, 3024) + first + second);
    // A second finish returns false.
    EXPECT_FALSE(writer.finish()) << "finishing twice changes nothing";
}

TEST(WavFileWriter, UnwritablePathFailsToBegin) {
    QTemporaryDir dir;
    WavFileWriter writer;
    // The intermediate folders do not exist and are not created, so begin fails and the writer
    // stays closed.
    EXPECT_FALSE(writer.begin(dir.filePath("missing/folder/take.wav"), WavFormat{}));
    EXPECT_FALSE(writer.isOpen());
}

}  // namespace
