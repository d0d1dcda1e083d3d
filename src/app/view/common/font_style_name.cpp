#include "view/common/font_style_name.h"

#include <cstdint>

namespace {

constexpr int kTableCountAt = 4;
constexpr int kTableRecordsAt = 12;
constexpr int kTableRecordSize = 16;
constexpr int kNameRecordsAt = 6;
constexpr int kNameRecordSize = 12;
constexpr int kNameIdAt = 6;
constexpr int kNameLengthAt = 8;
constexpr std::uint16_t kSubfamilyName = 2;
constexpr std::uint16_t kTypographicSubfamilyName = 17;

// Big-endian fields of a font file; a field past the end reads as none.
class FontBytes {
public:
    explicit FontBytes(const QByteArray& bytes) : bytes_(bytes) {}

    [[nodiscard]] std::optional<std::uint32_t> u16(qsizetype at) const { return field(at, 2); }
    [[nodiscard]] std::optional<std::uint32_t> u32(qsizetype at) const { return field(at, 4); }

private:
    [[nodiscard]] std::optional<std::uint32_t> field(qsizetype at, int size) const {
        if (at < 0 || at + size > bytes_.size()) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes_[at + i]);
        return value;
    }

    const QByteArray& bytes_;
};

// Where the name table starts, if the file has one inside its bytes.
std::optional<qsizetype> nameTableOffset(const FontBytes& bytes, qsizetype size) {
    const auto version = bytes.u32(0);
    // TrueType outlines, OpenType with CFF outlines, and the old Apple tag.
    if (!version || (*version != 0x00010000 && *version != 0x4F54544F && *version != 0x74727565))
        return std::nullopt;
    const auto tables = bytes.u16(kTableCountAt);
    if (!tables) return std::nullopt;
    for (std::uint32_t i = 0; i < *tables; ++i) {
        const qsizetype record = kTableRecordsAt + static_cast<qsizetype>(i) * kTableRecordSize;
        const auto tag = bytes.u32(record);
        if (!tag) return std::nullopt;
        if (*tag != 0x6E616D65) continue;  // "name"
        const auto offset = bytes.u32(record + 8);
        const auto length = bytes.u32(record + 12);
        if (!offset || !length || static_cast<qsizetype>(*offset) + *length > size) return std::nullopt;
        return static_cast<qsizetype>(*offset);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QByteArray> withoutStyleName(const QByteArray& font) {
    const FontBytes bytes(font);
    const auto table = nameTableOffset(bytes, font.size());
    if (!table) return std::nullopt;
    const auto count = bytes.u16(*table + 2);
    if (!count) return std::nullopt;
    QByteArray result = font;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const qsizetype record = *table + kNameRecordsAt + static_cast<qsizetype>(i) * kNameRecordSize;
        const auto nameId = bytes.u16(record + kNameIdAt);
        if (!nameId || !bytes.u16(record + kNameLengthAt)) return std::nullopt;
        if (*nameId != kSubfamilyName && *nameId != kTypographicSubfamilyName) continue;
        // An empty string: the record stays, so every reader still finds the table as it expects it.
        result[record + kNameLengthAt] = 0;
        result[record + kNameLengthAt + 1] = 0;
    }
    return result;
}
