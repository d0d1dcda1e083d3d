/*
 * Reads one JSON value as the requested kind, or throws through fail. The message names the key,
 * the kind wanted and a short description of the value found. integerTowardZero handles a value
 * stored as a real itself and passes every other value to integer.
 */
#include "model/utils/json_reader.h"

#include "model/utils/external_json.h"

#include <cmath>
#include <limits>
#include <stdexcept>

QString JsonReader::text(const nlohmann::ordered_json& value, const std::string& key) {
    if (!value.is_string()) fail(key, "text", value);
    return QString::fromStdString(value.get<std::string>());
}

bool JsonReader::boolean(const nlohmann::ordered_json& value, const std::string& key) {
    if (!value.is_boolean()) fail(key, "a boolean", value);
    return value.get<bool>();
}

double JsonReader::real(const nlohmann::ordered_json& value, const std::string& key) {
    if (!value.is_number()) fail(key, "a number", value);
    return value.get<double>();
}

qint64 JsonReader::integerTowardZero(const nlohmann::ordered_json& value, const std::string& key) {
    if (value.is_number_float()) {
        // For example, -3.7 becomes -3, while 1e19 lies beyond the range below and is refused.
        const double truncated = std::trunc(value.get<double>());
        // 2^63 is exact as a double; every double below it and at or above -2^63 fits.
        constexpr double limit = 9223372036854775808.0;
        if (!std::isfinite(truncated) || truncated >= limit || truncated < -limit)
            fail(key, "a number within the 64-bit range", value);
        return static_cast<qint64>(truncated);
    }
    return integer(value, key);
}

qint64 JsonReader::integer(const nlohmann::ordered_json& value, const std::string& key) {
    // Non-negative integers may be held as unsigned; one above the qint64 maximum, such as 2^63,
    // is refused.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            fail(key, "a number within the 64-bit range", value);
        return static_cast<qint64>(value.get<std::uint64_t>());
    }
    // A real such as 3.0 fails here even though it has no fractional part.
    if (!value.is_number_integer()) fail(key, "an integer", value);
    return value.get<std::int64_t>();
}

void JsonReader::fail(const std::string& key, const char* expected, const nlohmann::ordered_json& value) {
    // For example: "volume" must be an integer, not 3.5.
    throw std::invalid_argument("\"" + key + "\" must be " + expected + ", not " +
                                ExternalJson::describe(value));
}
