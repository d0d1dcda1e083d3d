// The stored form of a set's record: one JSON object per set in the list of sets. What was stored
// must read back, so key names, order and value forms are fixed: the keys are the record's field
// names in declaration order, reals carry a fractional part, ints do not, enumerations are stored by
// value name and colours as 32-bit ARGB integers.
#include "model/state/tavrion_model.h"
#include "model/utils/json_reader.h"

#include <nlohmann/json.hpp>

#include <type_traits>

using nlohmann::ordered_json;

namespace {

// Writing, one overload per field type.
void put(ordered_json& json, const char* key, const QString& value) {
    json[key] = value.toStdString();
}
void put(ordered_json& json, const char* key, bool value) {
    json[key] = value;
}
void put(ordered_json& json, const char* key, double value) {
    json[key] = value;
}
void put(ordered_json& json, const char* key, qint64 value) {
    json[key] = value;
}
void put(ordered_json& json, const char* key, const ArgbColor& value) {
    json[key] = value.argb();
}
template <class E>
requires std::is_enum_v<E>
void put(ordered_json& json, const char* key, E value) {
    json[key] = enumName(value).toStdString();
}
void put(ordered_json& json, const char* key, const QList<bool>& value) {
    json[key] = ordered_json::array();
    for (bool flag : value) json[key].push_back(flag);
}
void put(ordered_json& json, const char* key, const QList<qint64>& value) {
    json[key] = ordered_json::array();
    for (qint64 number : value) json[key].push_back(number);
}
// Not stored: the sound mode, the custom equalizers, the link and the lamp levels.
void put(ordered_json&, const char*, const SoundModePtr&) {}
void put(ordered_json&, const char*, const QList<CustomEqPtr>&) {}
void put(ordered_json&, const char*, const std::shared_ptr<TavrionDevice>&) {}
void put(ordered_json&, const char*, const QList<QList<double>>&) {}

// Reading, one overload per field type: called only for a present, non-null value.
void take(const ordered_json& value, const std::string& key, QString& field) {
    field = JsonReader::text(value, key);
}
void take(const ordered_json& value, const std::string& key, bool& field) {
    field = JsonReader::boolean(value, key);
}
void take(const ordered_json& value, const std::string& key, double& field) {
    field = JsonReader::real(value, key);
}
void take(const ordered_json& value, const std::string& key, qint64& field) {
    field = JsonReader::integerTowardZero(value, key);
}
void take(const ordered_json& value, const std::string& key, ArgbColor& field) {
    // Only the low 32 bits carry the colour, so a negative number keeps its colour bits.
    const auto bits = static_cast<std::uint64_t>(JsonReader::integerTowardZero(value, key));
    field = ArgbColor(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
}
template <class E>
requires std::is_enum_v<E>
void take(const ordered_json& value, const std::string& key, E& field) {
    if (!value.is_string()) JsonReader::fail(key, "a value name", value);
    const auto found = enumFromName<E>(value.get<std::string>());
    if (!found) JsonReader::fail(key, "an exact value name", value);
    field = *found;
}
void take(const ordered_json& value, const std::string& key, QList<bool>& field) {
    if (!value.is_array()) JsonReader::fail(key, "an array of booleans", value);
    QList<bool> flags;
    for (const auto& item : value) flags.append(JsonReader::boolean(item, key));
    field = std::move(flags);
}
void take(const ordered_json& value, const std::string& key, QList<qint64>& field) {
    if (!value.is_array()) JsonReader::fail(key, "an array of numbers", value);
    QList<qint64> numbers;
    for (const auto& item : value) numbers.append(JsonReader::integerTowardZero(item, key));
    field = std::move(numbers);
}
void take(const ordered_json&, const std::string&, SoundModePtr&) {}
void take(const ordered_json&, const std::string&, QList<CustomEqPtr>&) {}
void take(const ordered_json&, const std::string&, std::shared_ptr<TavrionDevice>&) {}
void take(const ordered_json&, const std::string&, QList<QList<double>>&) {}

}  // namespace

ordered_json TavrionModel::toJson() const {
    ordered_json json = ordered_json::object();
#define TAVRION_MODEL_PUT(Type, field, init) put(json, #field, fields_.field);
    TAVRION_MODEL_FIELDS(TAVRION_MODEL_PUT)
#undef TAVRION_MODEL_PUT
    return json;
}

TavrionModel TavrionModel::fromJson(const ordered_json& json) {
    if (!json.is_object()) JsonReader::fail("set", "an object", json);
    Fields fields;
#define TAVRION_MODEL_TAKE(Type, field, init)                                           \
    if (const auto found = json.find(#field); found != json.end() && !found->is_null()) \
        take(*found, #field, fields.field);
    TAVRION_MODEL_FIELDS(TAVRION_MODEL_TAKE)
#undef TAVRION_MODEL_TAKE
    // Whatever the object holds, a stored record comes back without these.
    fields.soundMode = nullptr;
    fields.customEq = {};
    fields.tavrionDevice = nullptr;
    fields.primaryColorSettings = defaultPrimaryColorSettings();
    return TavrionModel(std::move(fields));
}
