/*
 * Checks StringUtils::encodeAndTruncate, which writes a name as a 128-byte field: the UTF-8 bytes
 * are cut after the last whole character that fits and the rest of the field is zero. A lone
 * surrogate becomes the three-byte replacement character when it fits and is dropped when it does
 * not.
 */
#include "model/utils/string_utils.h"

#include <gtest/gtest.h>

namespace {

// The name bytes before the zero padding.
QByteArray nameBytes(const QByteArray& field) {
    // The first zero byte ends the name, and a field with no zero is a name of all 128 bytes.
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

}  // namespace

TEST(StringUtils, NamesAreCutOnWholeCharactersAndPaddedTo128Bytes) {
    // 43 × 3 = 129 bytes, one over the field, so the whole last character goes, leaving 42
    // characters in 126 bytes.
    const QString threeByte = QString(43, QChar(0x3042));            // 129 bytes
    const QString fourByte = QString::fromUtf8("\xF0\x9F\x8E\xA7");  // one character, two UTF-16 units
    struct Case {
        const char* label;
        QString name;
        QString kept;
    };
    // 126 + 4 = 130 drops the four-byte character, 124 + 4 = 128 keeps it, and 127 + 2 = 129 drops
    // the é, so no character is split.
    const Case cases[] = {
        {"empty", QString(), QString()},
        {"short ascii", QStringLiteral("Custom1"), QStringLiteral("Custom1")},
        {"exactly 128", QString(128, QLatin1Char('a')), QString(128, QLatin1Char('a'))},
        {"200 ascii", QString(200, QLatin1Char('b')), QString(128, QLatin1Char('b'))},
        {"43 three-byte characters", threeByte, QString(42, QChar(0x3042))},
        {"pair that would straddle the end", QString(126, QLatin1Char('c')) + fourByte,
         QString(126, QLatin1Char('c'))},
        {"pair that fits exactly", QString(124, QLatin1Char('d')) + fourByte,
         QString(124, QLatin1Char('d')) + fourByte},
        {"two-byte character at the end", QString(127, QLatin1Char('e')) + QChar(0x00E9),
         QString(127, QLatin1Char('e'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray field = StringUtils::encodeAndTruncate(c.name);
        ASSERT_EQ(field.size(), 128);
        EXPECT_EQ(nameBytes(field), c.kept.toUtf8());
        EXPECT_EQ(QString::fromUtf8(nameBytes(field)), c.kept);
        // Every byte after the kept name must be zero, so the padding is checked to the end and
        // not just at the first terminator.
        for (qsizetype i = c.kept.toUtf8().size(); i < 128; ++i) EXPECT_EQ(field[i], '\0');
    }
}

TEST(StringUtils, AThreeByteNameOfA129ByteTextKeeps126BytesAndTwoZeros) {
    const QByteArray field = StringUtils::encodeAndTruncate(QString(43, QChar(0x3042)));
    EXPECT_EQ(nameBytes(field).size(), 126);
    EXPECT_EQ(field.right(2), QByteArray(2, '\0'));
}

TEST(StringUtils, ALoneSurrogateIsWrittenAsTheReplacementCharacterWhereItFits) {
    const QByteArray replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        QString name;
        QByteArray kept;
    };
    // 127 + 3 = 130 leaves no room for the three bytes of U+FFFD, while 125 + 3 = 128 fits
    // exactly.
    const Case cases[] = {
        {"no room left", QString(127, QLatin1Char('f')) + QChar(0xD83C), QByteArray(127, 'f')},
        {"just enough room", QString(125, QLatin1Char('f')) + QChar(0xD83C),
         QByteArray(125, 'f') + replacement},
        {"inside the name", QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b"),
         "a" + replacement + "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray field = StringUtils::encodeAndTruncate(c.name);
        ASSERT_EQ(field.size(), 128);
        EXPECT_EQ(nameBytes(field), c.kept);
    }
}
