#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class StringUtils {
public:
    // The device keeps a custom-slot name in a fixed field of this many bytes.
    static constexpr int presetNameBytes = 128;

    // `name` as UTF-8 in exactly 128 bytes: the longest run of whole characters from the start that
    // fits, then zero bytes. A character is never cut, so the device never gets half a UTF-8 sequence
    // or half a surrogate pair.
    [[nodiscard]] static QByteArray encodeAndTruncate(const QString& name);

    // `bytes` read as strict UTF-8; none when they are malformed, which is refused, never repaired.
    [[nodiscard]] static std::optional<QString> strictUtf8(const QByteArray& bytes);
};
