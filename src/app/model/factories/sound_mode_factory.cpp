/*
 * Builds a model's list of sound modes from fixed twelve-band equaliser presets. The model name
 * and edition pick a kind of preset list, and that kind picks six presets in a set order. Three
 * custom slots and three later presets are then added to every list. Each preset's bands are
 * written twice, so the front and rear share the same values, and each call makes new mode
 * objects.
 */
#include "model/factories/sound_mode_factory.h"

#include "model/state/model_catalogue.h"

#include <array>

namespace {

using FrontBands = std::array<int, 12>;

struct Preset {
    int modeNo;
    const char* name;
    FrontBands front;
};

constexpr Preset rpg{0, "Game1(RPG)", {16, 16, 16, 16, 12, 12, 12, 12, 12, 16, 16, 16}};
constexpr Preset fps{1, "Game2(FPS)", {16, 16, 16, 16, 12, 20, 16, 20, 16, 16, 16, 16}};
constexpr Preset voice{2, "Game3(Voice)", {2, 6, 9, 11, 12, 16, 16, 16, 12, 12, 12, 12}};
constexpr Preset cinema{3, "Cinema", {11, 20, 24, 20, 12, 12, 16, 16, 12, 12, 16, 20}};
constexpr Preset music{4, "Music", {16, 24, 24, 20, 12, 12, 12, 12, 12, 16, 20, 20}};
// Three presets share mode number 5: flat Stereo, shaped Stereo and Horror. Each list takes only
// one of them.
constexpr Preset flatStereo{5, "Stereo", {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}};
constexpr Preset shapedStereo{5, "Stereo", {11, 13, 15, 14, 14, 15, 12, 12, 13, 12, 12, 12}};
constexpr Preset horror{5, "Game2(Horror)", {12, 23, 22, 20, 12, 12, 12, 14, 14, 12, 18, 19}};
constexpr Preset live{9, "Live", {12, 21, 19, 17, 17, 14, 12, 12, 12, 15, 18, 20}};
constexpr Preset sports{10, "Sports", {12, 12, 16, 16, 16, 16, 16, 16, 12, 11, 20, 24}};
constexpr Preset anime{11, "Anime", {10, 13, 16, 15, 13, 14, 16, 15, 12, 12, 11, 10}};

// The cindral edition renumbers the game modes in their names only.
constexpr const char* cindralFpsName = "Game3(FPS)";
constexpr const char* cindralVoiceName = "Game4(Voice)";

// Example: for flatStereo the band list is twelve 12s followed by the same twelve again, 24 bands
// in all. A name passed in replaces the preset's own name.
SoundModePtr build(const Preset& preset, const char* name = nullptr) {
    // The rear bands repeat the front bands in every preset.
    QList<int> bands(preset.front.cbegin(), preset.front.cend());
    bands.append(QList<int>(preset.front.cbegin(), preset.front.cend()));
    return SoundMode::preset(QString::fromLatin1(name ? name : preset.name), std::move(bands), preset.modeNo);
}

// The custom modes take numbers 6 to 8, between the presets numbered 0 to 5 and Live, Sports and
// Anime at 9 to 11, so every list ends in the same six modes.
void appendCustomAndLaterModes(QList<SoundModePtr>& list) {
    list.append(SoundMode::custom(6, QStringLiteral("Custom1")));
    list.append(SoundMode::custom(7, QStringLiteral("Custom2")));
    list.append(SoundMode::custom(8, QStringLiteral("Custom3")));
    list << build(live) << build(sports) << build(anime);
}

}  // namespace

QList<SoundModePtr> SoundModeFactory::createForModel(const QString& modelName, bool isCindral) {
    // A name that is no model's takes the second generation's list.
    const auto model = enumFromName<Model>(modelName.toLower());
    const PresetList kind = model ? modelEdition(*model, isCindral ? Region::cindral : Region::common).presetList
                                  : PresetList::secondGeneration;
    QList<SoundModePtr> list;
    // The cindral list puts Horror second, renames FPS and Voice, and has no Stereo mode.
    if (kind == PresetList::cindral) {
        list << build(rpg) << build(horror) << build(fps, cindralFpsName) << build(voice, cindralVoiceName)
             << build(cinema) << build(music);
    } else {
        // Only the first-model kind takes the flat stereo curve; every other kind, an unknown name
        // included, takes the shaped one.
        list << build(rpg) << build(fps) << build(voice) << build(cinema) << build(music)
             << build(kind == PresetList::firstModel ? flatStereo : shapedStereo);
    }
    appendCustomAndLaterModes(list);
    return list;
}
