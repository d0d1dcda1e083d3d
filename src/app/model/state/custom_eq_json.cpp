// The stored form of one application custom equalizer. Only a complete equalizer is accepted: the
// band editor and the graphs index 24 bands, so an entry with another count is refused here rather
// than read past its end later.
#include "model/state/custom_eq.h"
#include "model/utils/json_reader.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

using nlohmann::ordered_json;

namespace {

// The model a stored "registeredFromModel" names: its index (as a number or as text) or its exact
// value name; anything else is none and never fails the read.
std::optional<Model> registeredModel(const ordered_json& json) {
    const auto found = json.find("registeredFromModel");
    if (found == json.end()) return std::nullopt;
    const ordered_json& value = *found;
    if (value.is_number_unsigned()) {
        const auto index = value.get<std::uint64_t>();
        // Only indices 0 to 2, one for each model, pass; a larger unsigned value such as 7 gives
        // none without being cast.
        return index <= 2 ? enumFromIndex<Model>(static_cast<long long>(index)) : std::nullopt;
    }
    // A negative or too-large signed index gives none through enumFromIndex.
    if (value.is_number_integer()) return enumFromIndex<Model>(value.get<long long>());
    if (!value.is_string()) return std::nullopt;
    const QString text = QString::fromStdString(value.get<std::string>());
    bool isNumber = false;
    // Text such as "2" is tried as an index first; numeric text out of range, such as "9", falls
    // through to the name lookup, which also gives none.
    const qlonglong index = text.toLongLong(&isNumber);
    if (isNumber) {
        if (const auto model = enumFromIndex<Model>(index)) return model;
    }
    // An exact, case-sensitive value name such as "xvq50"; anything else gives none.
    return enumFromName<Model>(text);
}

SoundModePtr readBaseSoundMode(const ordered_json& json) {
    const auto found = json.find("baseSoundMode");
    // A missing base mode fails the read, and so does one stored as null or as any other
    // non-object.
    if (found == json.end() || !found->is_object()) {
        JsonReader::fail("baseSoundMode", "an object", found == json.end() ? ordered_json() : *found);
    }
    const ordered_json& base = *found;
    const QString name = JsonReader::text(base.value("name", ordered_json()), "baseSoundMode.name");
    const qint64 modeNo = JsonReader::integer(base.value("modeNo", ordered_json()), "baseSoundMode.modeNo");
    // The mode number is read as a 64-bit integer and refused outside the int range, so the cast
    // in the return cannot truncate it.
    if (modeNo < std::numeric_limits<int>::min() || modeNo > std::numeric_limits<int>::max())
        JsonReader::fail("baseSoundMode.modeNo", "a mode number", base["modeNo"]);

    // A base mode stored without its bands is flat.
    QList<int> bands(SoundMode::bandCount, SoundMode::flatStep);
    const auto eqvalue = base.find("eqvalue");
    // An absent, non-array or empty eqvalue leaves the 24 flat bands; any other length fails, so
    // 23 values are refused rather than padded.
    if (eqvalue != base.end() && eqvalue->is_array() && !eqvalue->empty()) {
        if (eqvalue->size() != SoundMode::bandCount)
            JsonReader::fail("baseSoundMode.eqvalue", "24 band values", *eqvalue);
        bands.clear();
        for (const auto& item : *eqvalue) {
            const qint64 step = JsonReader::integerTowardZero(item, "baseSoundMode.eqvalue");
            // Each step must fit an int before the cast below.
            if (step < std::numeric_limits<int>::min() || step > std::numeric_limits<int>::max())
                JsonReader::fail("baseSoundMode.eqvalue", "a band step", item);
            bands.append(static_cast<int>(step));
        }
    }
    return SoundMode::preset(name, bands, static_cast<int>(modeNo));
}

}  // namespace

ordered_json CustomEq::toJson() const {
    // ordered_json keeps insertion order, so keys are written as name, eqValues, baseSoundMode,
    // registeredFromModel.
    ordered_json json = ordered_json::object();
    json["name"] = name_.toStdString();
    json["eqValues"] = ordered_json::array();
    for (double value : eqValues_) json["eqValues"].push_back(value);
    // The base mode is written with all its bands, so fromJson rebuilds it from them instead of
    // falling back to flat ones.
    if (baseSoundMode_) {
        ordered_json bands = ordered_json::array();
        for (int step : baseSoundMode_->eqvalue()) bands.push_back(step);
        json["baseSoundMode"] = ordered_json{{"name", baseSoundMode_->name().toStdString()},
                                             {"modeNo", baseSoundMode_->modeNo()},
                                             {"eqvalue", std::move(bands)}};
    } else {
        json["baseSoundMode"] = nullptr;
    }
    // The model is stored as its index (xvq20s as 2), which registeredModel reads back as an
    // unsigned number; no model is stored as null.
    json["registeredFromModel"] =
        registeredFromModel_ ? ordered_json(enumIndex(*registeredFromModel_)) : ordered_json();
    return json;
}

CustomEqPtr CustomEq::fromJson(const ordered_json& json) {
    if (!json.is_object()) JsonReader::fail("custom equalizer", "an object", json);
    // The base mode is read before the name and values, so a bad base mode is the error reported
    // even when other keys are also wrong.
    SoundModePtr base = readBaseSoundMode(json);
    const std::optional<Model> model = registeredModel(json);
    const QString name = JsonReader::text(json.value("name", ordered_json()), "name");
    const auto values = json.find("eqValues");
    if (values == json.end() || !values->is_array()) {
        JsonReader::fail("eqValues", "an array", values == json.end() ? ordered_json() : *values);
    }
    // The count is checked before any item is read, so a list of the wrong length is refused even
    // when its items are all numbers.
    if (values->size() != SoundMode::bandCount) JsonReader::fail("eqValues", "24 band values", *values);
    QList<double> eqValues;
    for (const auto& item : *values) eqValues.append(JsonReader::real(item, "eqValues"));
    return std::make_shared<const CustomEq>(name, std::move(eqValues), std::move(base), model);
}
