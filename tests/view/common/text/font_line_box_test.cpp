#include "view/common/text/font_line_box.h"

#include "font_file_builder.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>

namespace {

// The vertical extent a face declares: ink bounds (head), hhea ascender and descender, OS/2 typographic
// ascender and descender and Windows ascent and descent.
struct Extent {
    int inkTop, inkBottom, ascender, descender, typoAscender, typoDescender, winAscent, winDescent;
    bool operator==(const Extent&) const = default;
};

void PrintTo(const Extent& e, std::ostream* out) {
    *out << "ink " << e.inkTop << "/" << e.inkBottom << ", hhea " << e.ascender << "/" << e.descender
         << ", typo " << e.typoAscender << "/" << e.typoDescender << ", win " << e.winAscent << "/"
         << e.winDescent;
}

// A font file of three tables, head, hhea and OS/2, zero but for the fields of `extent`.
QByteArray fontWith(const Extent& extent) {
    QByteArray head(54, '\0');
    QByteArray hhea(36, '\0');
    QByteArray os2(78, '\0');
    const auto set = [](QByteArray& table, int at, int value) {
        table[at] = static_cast<char>((value >> 8) & 0xFF);
        table[at + 1] = static_cast<char>(value & 0xFF);
    };
    set(head, 42, extent.inkTop);
    set(head, 38, extent.inkBottom);
    set(hhea, 4, extent.ascender);
    set(hhea, 6, extent.descender);
    set(os2, 68, extent.typoAscender);
    set(os2, 70, extent.typoDescender);
    set(os2, 74, extent.winAscent);
    set(os2, 76, extent.winDescent);
    return fontFileOf(0x00010000, {{"head", head}, {"hhea", hhea}, {"OS/2", os2}});
}

int field(const QByteArray& font, int at) {
    return static_cast<std::int16_t>((static_cast<std::uint8_t>(font[at]) << 8) |
                                     static_cast<std::uint8_t>(font[at + 1]));
}

// The extent `font` (made by fontWith) declares.
Extent extentOf(const QByteArray& font) {
    const int head = 12 + 3 * 16;
    const int hhea = head + 54;
    const int os2 = hhea + 36;
    return {field(font, head + 42),
            field(font, head + 38),
            field(font, hhea + 4),
            field(font, hhea + 6),
            field(font, os2 + 68),
            field(font, os2 + 70),
            static_cast<std::uint16_t>(field(font, os2 + 74)),
            static_cast<std::uint16_t>(field(font, os2 + 76))};
}

}  // namespace

// The declared ascent and descent reach the ink of the face; those that already reach further stay.
TEST(FontLineBox, AscentAndDescentReachTheInkOfTheFace) {
    struct Case {
        const char* name;
        Extent before;
        Extent after;
    };
    const Case cases[] = {
        {"ink beyond both ends",
         {1962, -659, 1440, -608, 1440, -608, 1440, 608},
         {1962, -659, 1962, -659, 1962, -659, 1962, 659}},
        {"room above and below already",
         {900, -200, 1160, -288, 880, -120, 1160, 288},
         {900, -200, 1160, -288, 900, -200, 1160, 288}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto widened = withLineBoxOverInk(fontWith(c.before));
        ASSERT_TRUE(widened.has_value());
        EXPECT_EQ(extentOf(*widened), c.after);
    }
}

TEST(FontLineBox, BytesWithoutTheMetricTablesGiveNone) {
    const QByteArray whole = fontWith({1962, -659, 1440, -608, 1440, -608, 1440, 608});
    QByteArray noHhea = whole;
    noHhea.replace(12 + 16, 4, "hhex");
    QByteArray lyingLength = whole;
    lyingLength[12 + 12 + 2] = static_cast<char>(0x7F);  // the head table reaches past the file
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"a collection", QByteArray(whole).replace(0, 4, "ttcf")},
        {"cut inside the table directory", whole.left(30)},
        {"cut inside the head table", whole.left(12 + 3 * 16 + 20)},
        {"no hhea table", noHhea},
        {"a head table past the end", lyingLength},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(withLineBoxOverInk(bytes).has_value());
    }
}
