#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>

// What the three kinds of server document share: the checksum that proves a document came from our
// server untouched, the JSON decoding, and the reading of values as text.
class ServerDocument {
public:
    // How long a request for any server document may take before it counts as unanswered: a stalled
    // server must not hold a page.
    static constexpr std::chrono::seconds kRequestTimeout{5};

    // The fixed eight-character text that every document checksum starts with. It is a build setting
    // and is never logged.
    [[nodiscard]] static QByteArray checksumPrefix();
    // Lower-case hexadecimal MD5 of `bytes`.
    [[nodiscard]] static QString md5Hex(const QByteArray& bytes);

    // The JSON object in `utf8`; none when it does not decode, is not an object, or is too long or
    // nested too deep to be read safely.
    [[nodiscard]] static std::optional<nlohmann::ordered_json> parseObject(const QByteArray& utf8);
    // A value's text form: a text as it stands, numbers and booleans as written, null as empty.
    [[nodiscard]] static QString textOf(const nlohmann::ordered_json& value);
    // The text form of `key` in `object`; empty when the key is absent.
    [[nodiscard]] static QString textAt(const nlohmann::ordered_json& object, const char* key);

    // Addresses that a document names are followed only when they are web addresses: an absolute
    // http or https address with a host. Anything else (file, javascript, relative) is refused.
    [[nodiscard]] static bool isWebAddress(const QString& address);
};
