#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <string>

// Typed reads of stored JSON values for the record decoders. A value of the wrong kind throws
// std::invalid_argument naming the key, for the decoder's caller to catch at its boundary.
class JsonReader {
public:
    JsonReader() = delete;

    [[nodiscard]] static QString text(const nlohmann::ordered_json& value, const std::string& key);
    [[nodiscard]] static bool boolean(const nlohmann::ordered_json& value, const std::string& key);
    // Any number, an integer becoming a real.
    [[nodiscard]] static double real(const nlohmann::ordered_json& value, const std::string& key);
    // Any number, a real losing its fractional part (towards zero). A real beyond the 64-bit range
    // is refused rather than converted into an undefined value.
    [[nodiscard]] static qint64 integerTowardZero(const nlohmann::ordered_json& value,
                                                  const std::string& key);
    // An integer written without a fractional part.
    [[nodiscard]] static qint64 integer(const nlohmann::ordered_json& value, const std::string& key);

    [[noreturn]] static void fail(const std::string& key, const char* expected,
                                  const nlohmann::ordered_json& value);
};
