/*
 * Reads big-endian fields from a font file's bytes and finds tables through the directory after
 * the 12-byte header; each read checks bounds and yields none past the end, so callers chain
 * optionals instead of checking sizes. The bytes are held by reference and must outlive the
 * reader.
 */
#include "view/common/text/font_tables.h"

namespace {

constexpr int kTableCountAt = 4;
constexpr int kTableRecordsAt = 12;
constexpr int kTableRecordSize = 16;

}  // namespace

std::optional<std::uint32_t> FontTables::field(qsizetype at, int size) const {
    // A 2-byte field starting at the last byte reads as none.
    if (at < 0 || at + size > bytes_.size()) return std::nullopt;
    std::uint32_t value = 0;
    // Bytes 0x01 0x02 give 0x0102.
    for (int i = 0; i < size; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes_[at + i]);
    return value;
}

std::optional<std::int16_t> FontTables::s16(qsizetype at) const {
    const auto value = u16(at);
    if (!value) return std::nullopt;
    // Reinterpreted as two's complement: 0xFFFE reads as -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(*value));
}

std::optional<qsizetype> FontTables::table(std::uint32_t tag, qsizetype minLength) const {
    const auto version = u32(0);
    // TrueType outlines, OpenType with CFF outlines, and the old Apple tag.
    if (!version || (*version != 0x00010000 && *version != 0x4F54544F && *version != 0x74727565))
        return std::nullopt;
    const auto tables = u16(kTableCountAt);
    if (!tables) return std::nullopt;
    for (std::uint32_t i = 0; i < *tables; ++i) {
        // Each 16-byte record holds the tag, a checksum, the offset at +8 and the length at +12;
        // record 1 lies at 28.
        const qsizetype record = kTableRecordsAt + static_cast<qsizetype>(i) * kTableRecordSize;
        const auto recordTag = u32(record);
        if (!recordTag) return std::nullopt;
        if (*recordTag != tag) continue;
        const auto offset = u32(record + 8);
        const auto length = u32(record + 12);
        // The first record with the tag decides: a short or overrunning table yields none rather
        // than a later match.
        if (!offset || !length || *length < minLength ||
            static_cast<qsizetype>(*offset) + *length > bytes_.size())
            return std::nullopt;
        return static_cast<qsizetype>(*offset);
    }
    return std::nullopt;
}

// High byte first; the offset is not checked, so it must lie inside the bytes.
void FontTables::put16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}
