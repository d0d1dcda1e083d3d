/*
 * Tests the capture holder that stores a finished diagnostic log, which it keeps as raw bytes, as
 * hex lines and as decoded text, together with an end reason and progress. The fixture builds a
 * HolderTestContext and binds the capture holder reached through selfDiagnosticCaptureProvider().
 * After a reset, the first setFinished call fixes the result, and later finishes and progress
 * updates are ignored until the next reset. Logs up to 20480 bytes are rendered whole. Longer ones
 * are rendered from their first 8192 bytes only, while rawBytes still holds every byte.
 */
#include "holder_test_context.h"
#include "view_model/self_diagnostic_capture_notifier.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// `size` bytes cycling through 0x00-0xFF, so every position is recognisable.
QByteArray ramp(qsizetype size) {
    QByteArray out(size, '\0');
    // Masking with 0xFF wraps the index, so ramp(17) ends 0x0f, 0x10 and byte 256 is 0x00 again.
    for (qsizetype i = 0; i < size; ++i) out[i] = static_cast<char>(i & 0xFF);
    return out;
}

class SelfDiagnosticCapture : public ::testing::Test {
protected:
    HolderTestContext env;
    // The fixture is rebuilt for each test, so this reference always points into the current
    // test's context.
    SelfDiagnosticCaptureNotifier& capture = selfDiagnosticCaptureProvider();
};

}  // namespace

TEST_F(SelfDiagnosticCapture, KeepsUpTo20480BytesWholeAndCutsLongerOnesTo8192) {
    struct Case {
        qsizetype size;
        bool truncated;
        qsizetype kept;
        qsizetype lines;
    };
    // The lines column is kept divided by 16, rounded up. For example, 17 bytes make 2 lines,
    // 20480 make 1280, and a cut capture's 8192 bytes make 512.
    const Case cases[] = {
        {0, false, 0, 0},
        {1, false, 1, 1},
        {16, false, 16, 1},
        {17, false, 17, 2},
        {20'480, false, 20'480, 1'280},
        {20'481, true, 8'192, 512},
        {102'428, true, 8'192, 512},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // The reset is needed because only the first setFinished after a reset counts; without it
        // every case would see the first log.
        capture.reset();
        const QByteArray log = ramp(c.size);
        capture.setFinished(log, MemoryDiagnosticEndReason::memoryLimit);
        const auto& state = capture.state();
        // rawBytes holds the whole log even when the rendering is cut.
        EXPECT_EQ(state.rawBytes, log);
        EXPECT_EQ(state.truncated, c.truncated);
        EXPECT_EQ(state.hexLines.size(), c.lines);
        // Each kept byte is two hex digits, and single spaces separate the bytes both inside a
        // line and, after the join, between lines. So the length is 3 × kept − 1, for example 47
        // for 16 bytes; an empty log gives 0.
        EXPECT_EQ(state.hexLines.join(' ').size(), c.kept == 0 ? 0 : c.kept * 3 - 1);
        EXPECT_EQ(state.endReason, MemoryDiagnosticEndReason::memoryLimit);
    }
}

TEST_F(SelfDiagnosticCapture, HexLinesHoldSixteenLowerCaseBytesAndTheLastMayBeShorter) {
    QByteArray log = ramp(16);
    log.append(static_cast<char>(0xAB));
    capture.setFinished(log, MemoryDiagnosticEndReason::success);
    // The digits are lower case, a full line holds 16 bytes, and the 17th byte starts a second
    // line on its own.
    const QStringList expected = {"00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f", "ab"};
    EXPECT_EQ(capture.state().hexLines, expected);
}

TEST_F(SelfDiagnosticCapture, TextIsUtf8WithInvalidSequencesReplaced) {
    // The log holds a complete three-byte sequence, a lone 0xFF, and a three-byte sequence that is
    // missing its last byte.
    const QByteArray log =
        QByteArray("ok \xE6\x8E\xA5 ") + QByteArray("\xFF", 1) + QByteArray(" \xE6\x8E", 3);
    capture.setFinished(log, MemoryDiagnosticEndReason::timeout);
    const QString text = capture.state().decodedText;
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("ok 接 \uFFFD "))) << text.toStdString();
    // A sequence cut off at the end still shows as replaced, not dropped.
    const QString tail = text.mid(7);
    EXPECT_FALSE(tail.isEmpty());
    // The tail may hold one or more replacement characters, but nothing else.
    EXPECT_EQ(tail, QString(tail.size(), QChar(0xFFFD)));
}

TEST_F(SelfDiagnosticCapture, TheTextOfACutCaptureCoversOnlyTheKeptBytes) {
    QByteArray log(20'481, 'a');
    // 'z' sits at the last kept index and 'y' at the first dropped one, so a text of 8192
    // characters ending in 'z' shows the cut falls exactly at 8192.
    log[8'191] = 'z';
    log[8'192] = 'y';
    capture.setFinished(log, MemoryDiagnosticEndReason::memoryLimit);
    EXPECT_EQ(capture.state().decodedText.size(), 8'192);
    EXPECT_TRUE(capture.state().decodedText.endsWith('z'));
}

TEST_F(SelfDiagnosticCapture, TheFirstEndWinsAndLateProgressIsIgnored) {
    capture.updateProgress(40);
    capture.setFinished(ramp(3), MemoryDiagnosticEndReason::success);
    // The spy is made after the first finish, so it counts only what the late calls do.
    QSignalSpy spy(&capture, &StateNotifierBase::changed);
    capture.updateProgress(90);
    capture.setFinished(ramp(5), MemoryDiagnosticEndReason::deviceError);
    EXPECT_EQ(spy.count(), 0);
    // Progress stays at 40, not 90, because updateProgress after a finish is ignored.
    EXPECT_EQ(capture.state().progress, 40);
    EXPECT_EQ(capture.state().rawBytes, ramp(3));
    EXPECT_EQ(capture.state().endReason, MemoryDiagnosticEndReason::success);

    // A reset restores the default state and accepts progress again.
    capture.reset();
    EXPECT_EQ(capture.state(), SelfDiagnosticCaptureState{});
    capture.updateProgress(10);
    EXPECT_EQ(capture.state().progress, 10);
}
