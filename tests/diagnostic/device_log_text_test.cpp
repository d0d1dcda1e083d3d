/*
 * Tests the device-log text helpers. sanitizeDiagnosticText cuts control characters from the start
 * of a capture. appendWithoutDuplication joins an earlier log with a new capture, writes their
 * longest overlap once and logs its length. Table cases pin the edge cases, a seeded random run
 * compares the join with a reference search, and logs of about a hundred kilobytes check that long
 * inputs still join correctly.
 */
#include "diagnostic/device_log_text.h"
#include "device_log_reference.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString text(const char* utf8, qsizetype size = -1) {
    return QString::fromUtf8(utf8, size);
}

// A log of `count` stamped lines numbered from `first`.
QString numberedLines(int first, int count) {
    QString out;
    for (int i = first; i < first + count; ++i)
        out += QStringLiteral("%1:%2 line %3 <ADV_CEC_EVENT_FLAG__X\n")
                   .arg(i / 60, 2, 10, QChar(u'0'))
                   .arg(i % 60, 2, 10, QChar(u'0'))
                   .arg(i);
    return out;
}

}  // namespace

TEST(DeviceLogText, SanitizeDropsLeadingControlCharactersButKeepsLineBreaks) {
    struct Case {
        QString in;
        QString out;
    };
    // Only characters below 32 other than LF and CR are dropped, and only before the first other
    // character, so a later NUL and a leading DEL after a NUL stay.
    const Case cases[] = {
        {text("\0\0\0\nA", 5), "\nA"},
        {"\tA", "A"},
        {text("\x01\x1f B"), " B"},
        {text("\r\0B", 3), text("\r\0B", 3)},
        {text("A\0", 2), text("A\0", 2)},
        {text("\0\x7f", 2), text("\x7f")},
        {text("\0\0", 2), ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(sanitizeDiagnosticText(c.in), c.out);
    }
}

TEST(DeviceLogText, JoinWritesTheLongestRealOverlapOnce) {
    struct Case {
        const char* name;
        QString old;
        QString next;
        QString joined;
        int overlap;  // the count the log line reports; -1 when no line is written
    };
    // Without an accepted overlap the capture replaces the old log rather than being appended, as
    // "no overlap replaces" and "an overlap inside a line is none" show.
    const Case cases[] = {
        {"three characters", "A\nB\nC", "B\nC\nD", "A\nB\nC\nD", 3},
        {"no overlap replaces", "A\nB\n", "X\nY\n", "X\nY\n", 0},
        {"whole lines", "A\nB\n", "B\nC\n", "A\nB\nC\n", 2},
        {"longest wins", "L\nL\nL\n", "L\nL\nL\nM", "L\nL\nL\nM", 6},
        {"a border that starts a line", "xL\nL\n", "L\nL\nM", "xL\nL\nL\nM", 2},
        {"a shared LF does not glue a restart", "00:01 a\n00:02 b\n", "\n00:00 BOOT\n", "\n00:00 BOOT\n", 0},
        {"an overlap inside a line is none", "x 12\n", "12\nfoo", "12\nfoo", 0},
        {"too short to cover the first line", "A\nB", "B\nC", "B\nC", 0},
        {"blank lines before the first line", "A\n\nB\n", "\nB\nC", "A\n\nB\nC", 3},
        {"no complete line in the capture", "A\nB", "B", "B", 0},
        {"the same capture again", "A\nB\n", "A\nB\n", "A\nB\n", 4},
        {"empty capture keeps the log", "A\n", "", "A\n", -1},
        {"empty log takes the capture", "", "A\n", "A\n", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps one case's log lines out of the next case's check.
        LogCapture log;
        EXPECT_EQ(appendWithoutDuplication(c.old, c.next), c.joined);
        if (c.overlap < 0)
            EXPECT_TRUE(log.lines().isEmpty());
        else
            EXPECT_TRUE(
                log.contains(QStringLiteral("Log append: detected overlap of %1 characters.").arg(c.overlap)))
                << log.lines().join(u'|').toStdString();
    }
}

TEST(DeviceLogText, JoinEqualsTheOverlapByOverlapSearchAndIsIdempotent) {
    std::mt19937 random(7);
    const QString alphabet = QStringLiteral("ab\n \r");
    auto randomText = [&] {
        QString out;
        const int size = std::uniform_int_distribution<int>(0, 14)(random);
        for (int i = 0; i < size; ++i)
            out += alphabet[std::uniform_int_distribution<int>(0, int(alphabet.size()) - 1)(random)];
        return out;
    };
    // The fixed seed makes any failing round reproducible from the round number printed with it.
    for (int round = 0; round < 20'000; ++round) {
        const QString old = randomText();
        const QString next = randomText();
        const QString joined = appendWithoutDuplication(old, next);
        ASSERT_EQ(joined, device_log_reference::join(old, next)) << round;
        ASSERT_TRUE(joined.endsWith(next)) << round;
        ASSERT_EQ(appendWithoutDuplication(joined, next), joined) << round;
    }
}

TEST(DeviceLogText, TwoLogsOfAHundredKilobytesJoinOnTheirSharedHalf) {
    const QString first = numberedLines(0, 2'700);
    const QString second = numberedLines(1'350, 2'700);
    ASSERT_GT(first.size(), 100'000);
    EXPECT_EQ(appendWithoutDuplication(first, second), numberedLines(0, 4'050));
    EXPECT_EQ(appendWithoutDuplication(second, first), first) << "an older capture shares no tail";

    // One character repeated: every suffix is a prefix, the worst case of a naive search.
    const QString same(100'000, u'a');
    const QString sameLines = same + u'\n';
    EXPECT_EQ(appendWithoutDuplication(sameLines, sameLines), sameLines);
    // With no line break the capture holds no complete line, so it replaces the log, which here
    // gives the same text.
    EXPECT_EQ(appendWithoutDuplication(same, same), same);
}
