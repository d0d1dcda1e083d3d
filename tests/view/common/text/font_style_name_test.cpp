/*
 * Tests withoutStyleName on font files that fontWithNames builds through fontFileOf, each holding
 * only a "name" table of Windows English records. A well-formed face, under both sfnt versions
 * tried, must come back the same size, with only the lengths of name ids 2 and 17 set to zero.
 * Empty, collection, cut-short, lying or nameless input must give no result.
 */
#include "view/common/text/font_style_name.h"

#include "font_file_builder.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A font file with one table, "name", holding one Windows English record per (name id, text).
QByteArray fontWithNames(std::uint32_t version, const std::vector<std::pair<int, QString>>& names) {
    QByteArray strings;
    QByteArray table;
    // Header: format 0, the record count, then the offset of the strings, which is the 6-byte
    // header plus 12 bytes per record (54 for four names).
    putU16(table, 0);
    putU16(table, static_cast<std::uint32_t>(names.size()));
    putU16(table, static_cast<std::uint32_t>(6 + 12 * names.size()));
    for (const auto& [id, text] : names) {
        QByteArray utf16;
        // One 16-bit unit per QChar, so the byte length is twice the character count.
        for (const QChar c : text) putU16(utf16, c.unicode());
        // Each record is six fields: platform 3, encoding 1, language 0x409, name id, byte length
        // and offset into the strings.
        for (const std::uint32_t field :
             {3U, 1U, 0x409U, static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(utf16.size()),
              static_cast<std::uint32_t>(strings.size())})
            putU16(table, field);
        strings.append(utf16);
    }
    table.append(strings);
    return fontFileOf(version, {{"name", table}});
}

// The length field of name record `index` of a file made by fontWithNames.
int nameLength(const QByteArray& font, int index) {
    // This skips the 12-byte file header, the 16-byte directory entry, the 6-byte table header and
    // the earlier records, then 8 more bytes to reach the length field; record 1 gives 54.
    const int at = 12 + 16 + 6 + 12 * index + 8;
    return (static_cast<std::uint8_t>(font[at]) << 8) | static_cast<std::uint8_t>(font[at + 1]);
}

}  // namespace

TEST(FontStyleName, OnlyTheStyleNamesAreEmptied) {
    const std::vector<std::pair<int, QString>> names{
        {1, "Special Elite"}, {2, "Regular"}, {4, "Special Elite Regular"}, {17, "Regular"}};
    for (const std::uint32_t version : {0x00010000U, 0x4F54544FU}) {
        SCOPED_TRACE(version);
        const QByteArray font = fontWithNames(version, names);
        const auto unnamed = withoutStyleName(font);
        ASSERT_TRUE(unnamed.has_value());
        ASSERT_EQ(unnamed->size(), font.size());
        // "Special Elite" has 13 characters and the full name 21, so their lengths are 26 and 42,
        // while ids 2 and 17 go to zero.
        const int expected[] = {13 * 2, 0, 21 * 2, 0};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(nameLength(*unnamed, i), expected[i]) << "record " << i;
        // Nothing but the two length fields changed.
        int changedBytes = 0;
        for (int i = 0; i < font.size(); ++i) changedBytes += font[i] != (*unnamed)[i] ? 1 : 0;
        // "Regular" is 14 bytes, so only the low byte of each length is non-zero, and emptying the
        // two lengths changes one byte each.
        EXPECT_EQ(changedBytes, 2);
    }
}

TEST(FontStyleName, BytesThatAreNotOneFaceGiveNone) {
    const QByteArray whole = fontWithNames(0x00010000U, {{2, "Regular"}});
    QByteArray collection = whole;
    collection.replace(0, 4, "ttcf");
    QByteArray lyingLength = whole;
    // Byte 12+12+3 is the lowest byte of the length in the first directory entry.
    lyingLength[12 + 12 + 3] = static_cast<char>(0x7F);  // the name table reaches past the file
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"a collection", collection},
        {"cut inside the table directory", whole.left(20)},
        {"cut inside the name records", whole.left(12 + 16 + 10)},
        {"a name table past the end", lyingLength},
        {"no name table", fontWithNames(0x00010000U, {}).replace(12, 4, "cmap")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(withoutStyleName(bytes).has_value());
    }
}
