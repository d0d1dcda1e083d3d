#pragma once

#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

// Big-endian fields and a table directory, to build small font files with only the tables a test needs.
inline void putU16(QByteArray& bytes, std::uint32_t value) {
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
    bytes.append(static_cast<char>(value & 0xFF));
}

inline void putU32(QByteArray& bytes, std::uint32_t value) {
    putU16(bytes, value >> 16);
    putU16(bytes, value & 0xFFFF);
}

// A one-face font file of `version` holding `tables` (four-letter tag, bytes) in this order, each right
// after the last; the directory's search fields and checksums are 0.
inline QByteArray fontFileOf(std::uint32_t version,
                             const std::vector<std::pair<const char*, QByteArray>>& tables) {
    QByteArray font;
    putU32(font, version);
    putU16(font, static_cast<std::uint32_t>(tables.size()));
    for (int i = 0; i < 3; ++i) putU16(font, 0);
    auto offset = static_cast<std::uint32_t>(12 + 16 * tables.size());
    for (const auto& [tag, table] : tables) {
        font.append(tag, 4);
        putU32(font, 0);
        putU32(font, offset);
        putU32(font, static_cast<std::uint32_t>(table.size()));
        offset += static_cast<std::uint32_t>(table.size());
    }
    for (const auto& [tag, table] : tables) font.append(table);
    return font;
}
