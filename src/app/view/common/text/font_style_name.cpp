/*
 * Finds the name table, walks its records and zeroes the length of each style-name record in a
 * copy of the bytes, leaving the strings' data where it lies.
 */
#include "view/common/text/font_style_name.h"

#include "view/common/text/font_tables.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kNameTag = 0x6E616D65;  // "name"
constexpr int kNameRecordsAt = 6;
constexpr int kNameRecordSize = 12;
constexpr int kNameIdAt = 6;
constexpr int kNameLengthAt = 8;
constexpr std::uint16_t kSubfamilyName = 2;
constexpr std::uint16_t kTypographicSubfamilyName = 17;

}  // namespace

std::optional<QByteArray> withoutStyleName(const QByteArray& font) {
    const FontTables bytes(font);
    const auto table = bytes.table(kNameTag);
    if (!table) return std::nullopt;
    // The record count sits 2 bytes into the name table; a count of 0 returns the copy unchanged.
    const auto count = bytes.u16(*table + 2);
    if (!count) return std::nullopt;
    QByteArray result = font;
    for (std::uint32_t i = 0; i < *count; ++i) {
        // Records start 6 bytes into the table, 12 bytes each, so record 2 lies at table + 30.
        const qsizetype record = *table + kNameRecordsAt + static_cast<qsizetype>(i) * kNameRecordSize;
        const auto nameId = bytes.u16(record + kNameIdAt);
        // A record that runs past the bytes drops the whole copy, so nothing partly edited is
        // returned.
        if (!nameId || !bytes.u16(record + kNameLengthAt)) return std::nullopt;
        if (*nameId != kSubfamilyName && *nameId != kTypographicSubfamilyName) continue;
        // An empty string: the record stays, so every reader still finds the table as it expects it.
        FontTables::put16(result, record + kNameLengthAt, 0);
    }
    return result;
}
