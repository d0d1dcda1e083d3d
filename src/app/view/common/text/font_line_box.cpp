#include "view/common/text/font_line_box.h"

#include "view/common/text/font_tables.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t kHeadTag = 0x68656164;  // "head"
constexpr std::uint32_t kHheaTag = 0x68686561;  // "hhea"
constexpr std::uint32_t kOs2Tag = 0x4F532F32;   // "OS/2"
constexpr qsizetype kHeadLength = 54;
constexpr qsizetype kHeadYMinAt = 38;
constexpr qsizetype kHeadYMaxAt = 42;
constexpr qsizetype kHheaLength = 36;
constexpr qsizetype kHheaAscenderAt = 4;
constexpr qsizetype kHheaDescenderAt = 6;
// The typographic and the Windows ascent and descent come in every version of the OS/2 table.
constexpr qsizetype kOs2Length = 78;
constexpr qsizetype kOs2TypoAscenderAt = 68;
constexpr qsizetype kOs2TypoDescenderAt = 70;
constexpr qsizetype kOs2WinAscentAt = 74;
constexpr qsizetype kOs2WinDescentAt = 76;

}  // namespace

std::optional<QByteArray> withLineBoxOverInk(const QByteArray& font) {
    const FontTables bytes(font);
    const auto head = bytes.table(kHeadTag, kHeadLength);
    const auto hhea = bytes.table(kHheaTag, kHheaLength);
    if (!head || !hhea) return std::nullopt;
    // Both tables lie whole inside the bytes, so every field below reads.
    const std::int16_t inkTop = *bytes.s16(*head + kHeadYMaxAt);
    const std::int16_t inkBottom = *bytes.s16(*head + kHeadYMinAt);
    QByteArray result = font;
    // Ascents count up from the baseline and descents down, as signed fields.
    const auto raiseTo = [&](qsizetype at, int least) {
        FontTables::put16(result, at, static_cast<std::uint16_t>(std::max<int>(*bytes.s16(at), least)));
    };
    const auto lowerTo = [&](qsizetype at, int most) {
        FontTables::put16(result, at, static_cast<std::uint16_t>(std::min<int>(*bytes.s16(at), most)));
    };
    raiseTo(*hhea + kHheaAscenderAt, inkTop);
    lowerTo(*hhea + kHheaDescenderAt, inkBottom);
    if (const auto os2 = bytes.table(kOs2Tag, kOs2Length)) {
        raiseTo(*os2 + kOs2TypoAscenderAt, inkTop);
        lowerTo(*os2 + kOs2TypoDescenderAt, inkBottom);
        // The Windows ascent and descent are unsigned, both counted away from the baseline.
        const auto widenTo = [&](qsizetype at, int least) {
            FontTables::put16(
                result, at,
                static_cast<std::uint16_t>(std::max<int>(static_cast<int>(*bytes.u16(at)), least)));
        };
        widenTo(*os2 + kOs2WinAscentAt, inkTop);
        widenTo(*os2 + kOs2WinDescentAt, -inkBottom);
    }
    return result;
}
