/*
 * Tests CustomEq's JSON form through nlohmann's ordered_json, so key order is part of what is
 * compared. toJson writes the name, the band values as reals, the base sound mode and the model
 * index. fromJson reads that back. registeredFromModel may be an index or an exact name, and
 * anything else becomes null without failing the read. A missing or ill-typed name, value list or
 * base mode makes fromJson throw std::invalid_argument.
 */
#include "model/state/custom_eq.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::ordered_json;

namespace {

// Returns 0 to 23, one step for each of the 24 bands.
QList<int> bandSteps() {
    QList<int> steps;
    for (int i = 0; i < 24; ++i) steps.append(i);
    return steps;
}

// A stored equalizer with its "registeredFromModel" and "baseSoundMode" given as JSON texts.
ordered_json stored(const std::string& registeredFromModel, const std::string& base,
                    const std::string& values) {
    // Builds the object as text and parses it. An empty registeredFromModel leaves the key out
    // entirely, which differs from passing "null". For example, stored("2", kBase, kValues) ends
    // with "registeredFromModel":2.
    return ordered_json::parse(
        R"({"name":"AppCustom1","eqValues":)" + values + R"(,"baseSoundMode":)" + base +
        (registeredFromModel.empty() ? "" : R"(,"registeredFromModel":)" + registeredFromModel) + "}");
}

// A valid preset base with all 24 bands at 12.
const std::string kBase =
    R"({"name":"Game1 RPG","modeNo":0,"eqvalue":[12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12]})";
// 24 values whose last is 12.5, so a read that dropped fractions would show.
const std::string kValues = "[12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12.5]";

}  // namespace

// Whole values are still written with ".0". The custom base mode is written with its name and
// modeNo and 24 bands of 12. The model is written as its index, 2 for xvq20s.
TEST(CustomEqJson, WritesNameRealsBaseModeAndModelIndexInThisOrder) {
    QList<double> values(24, 12.0);
    values[0] = 0.0;
    values[23] = 24.0;
    const CustomEq eq(QStringLiteral("AppCustom1"), values, SoundMode::custom(6, QStringLiteral("Custom1")),
                      Model::xvq20s);
    const std::string expected =
        R"({"name":"AppCustom1","eqValues":[0.0,12.0,12.0,12.0,12.0,12.0,12.0,12.0,12.0,12.0,12.0,12.0,12.0,12.0,12.0,)"
        R"(12.0,12.0,12.0,12.0,12.0,12.0,12.0,12.0,24.0],"baseSoundMode":{"name":"Custom1","modeNo":6,"eqvalue":[12,12,12,)"
        R"(12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12]},"registeredFromModel":2})";
    EXPECT_EQ(eq.toJson().dump(), expected);

    const CustomEq unknownModel(QStringLiteral("x"), values,
                                SoundMode::preset(QStringLiteral("p"), bandSteps(), 3));
    // at() would throw if the key were missing, so this also checks that the key is written as
    // null rather than left out.
    EXPECT_EQ(unknownModel.toJson().at("registeredFromModel"), ordered_json());
    EXPECT_NE(unknownModel.toJson().dump().find(R"("registeredFromModel":null)"), std::string::npos);
}

// Written from SoundMode::custom, the base reads back as not custom but keeps its name, modeNo 7
// and flat bands.
TEST(CustomEqJson, ReadsBackAsAPresetBaseWithTheSameValues) {
    const CustomEq eq(QStringLiteral("AppCustom7"), QList<double>(24, 3.5),
                      SoundMode::custom(7, QStringLiteral("Custom2")), Model::xvq50);
    const CustomEqPtr back = CustomEq::fromJson(ordered_json::parse(eq.toJson().dump()));
    EXPECT_EQ(back->name(), eq.name());
    EXPECT_EQ(back->eqValues(), eq.eqValues());
    EXPECT_EQ(back->registeredFromModel(), Model::xvq50);
    ASSERT_NE(back->baseSoundMode(), nullptr);
    EXPECT_EQ(back->baseSoundMode()->name(), QStringLiteral("Custom2"));
    EXPECT_EQ(back->baseSoundMode()->modeNo(), 7);
    EXPECT_EQ(back->baseSoundMode()->eqvalue(), QList<int>(24, 12));
    EXPECT_FALSE(back->baseSoundMode()->isCustom());
}

// Accepted forms are an integer index 0 to 2, the same digits as a string, or the bare value name
// in exact case. Every other form gives nullopt without throwing. That covers index 3, negatives,
// the "Model." text form, wrong case, a real such as 1.0, booleans, arrays, objects, null, a
// number past int range and an absent key ("").
TEST(CustomEqJson, RegisteredFromModelIsAnIndexOrAnExactNameAndNeverFailsTheRead) {
    const std::pair<const char*, std::optional<Model>> cases[] = {
        {"2", Model::xvq20s},
        {R"("2")", Model::xvq20s},
        {R"("xvq20s")", Model::xvq20s},
        {"0", Model::xvq20},
        {R"("xvq50")", Model::xvq50},
        {"3", std::nullopt},
        {R"("3")", std::nullopt},
        {"-1", std::nullopt},
        {R"("Model.xvq20s")", std::nullopt},
        {R"("XVQ20S")", std::nullopt},
        {"1.0", std::nullopt},
        {"true", std::nullopt},
        {"[1]", std::nullopt},
        {R"({"index":1})", std::nullopt},
        {"null", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [value, model] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(CustomEq::fromJson(stored(value, kBase, kValues))->registeredFromModel(), model);
    }
}

// A base without eqvalue, with an empty array, or with a string in its place falls back to 24
// bands of 12. The equalizer's own values are unaffected.
TEST(CustomEqJson, ABaseModeWithoutBandValuesIsFlat) {
    const char* bases[] = {
        R"({"name":"Game1 RPG","modeNo":0})",
        R"({"name":"Game1 RPG","modeNo":0,"eqvalue":[]})",
        R"({"name":"Game1 RPG","modeNo":0,"eqvalue":"12"})",
    };
    for (const char* base : bases) {
        SCOPED_TRACE(base);
        const CustomEqPtr eq = CustomEq::fromJson(stored("", base, kValues));
        EXPECT_EQ(eq->baseSoundMode()->eqvalue(), QList<int>(24, 12));
        EXPECT_EQ(eq->eqValues().last(), 12.5);
    }
}

// Unlike an empty eqvalue, a base with 23 bands or a text band is refused. modeNo must be present
// and integral, and the value list must hold exactly 24 numbers.
TEST(CustomEqJson, AnIncompleteOrIllTypedEqualizerIsRefused) {
    const std::string bands23 = "[12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12]";
    const std::string bands25 =
        "[12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12]";
    const std::string textBand =
        R"([12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,12,"12"])";
    const std::pair<const char*, ordered_json> cases[] = {
        {"base without modeNo", stored("", R"({"name":"Game1 RPG","eqvalue":[]})", kValues)},
        {"real modeNo", stored("", R"({"name":"Game1 RPG","modeNo":1.5})", kValues)},
        {"base name not text", stored("", R"({"name":1,"modeNo":0})", kValues)},
        {"base not an object", stored("", R"("Game1 RPG")", kValues)},
        {"base with 23 bands", stored("", R"({"name":"n","modeNo":0,"eqvalue":)" + bands23 + "}", kValues)},
        {"base band not a number",
         stored("", R"({"name":"n","modeNo":0,"eqvalue":)" + textBand + "}", kValues)},
        {"23 values", stored("", kBase, bands23)},
        {"25 values", stored("", kBase, bands25)},
        {"no values", stored("", kBase, "[]")},
        {"a value not a number", stored("", kBase, textBand)},
        {"values not an array", stored("", kBase, R"("12")")},
        {"name not text",
         ordered_json::parse(R"({"name":7,"eqValues":)" + kValues + R"(,"baseSoundMode":)" + kBase + "}")},
        {"no name", ordered_json::parse(R"({"eqValues":)" + kValues + R"(,"baseSoundMode":)" + kBase + "}")},
        {"not an object", ordered_json::parse("[]")},
    };
    for (const auto& [what, json] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THROW((void)CustomEq::fromJson(json), std::invalid_argument);
    }
}
