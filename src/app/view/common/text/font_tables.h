#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

// The tables of a TrueType or OpenType font file holding one face (not a collection), read through
// big-endian fields; a field past the end of the bytes reads as none.
class FontTables {
public:
    explicit FontTables(const QByteArray& bytes) : bytes_(bytes) {}

    [[nodiscard]] std::optional<std::uint32_t> u16(qsizetype at) const { return field(at, 2); }
    [[nodiscard]] std::optional<std::uint32_t> u32(qsizetype at) const { return field(at, 4); }
    [[nodiscard]] std::optional<std::int16_t> s16(qsizetype at) const;
    // Where the table `tag` starts, when the bytes are a one-face file with such a table that lies
    // whole inside them and is at least `minLength` long.
    [[nodiscard]] std::optional<qsizetype> table(std::uint32_t tag, qsizetype minLength = 0) const;

    // Writes a 16-bit field of a copy of these bytes, read back through u16 and s16.
    static void put16(QByteArray& bytes, qsizetype at, std::uint16_t value);

private:
    [[nodiscard]] std::optional<std::uint32_t> field(qsizetype at, int size) const;

    const QByteArray& bytes_;
};
