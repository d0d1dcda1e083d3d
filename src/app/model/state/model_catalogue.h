#pragma once

#include "model/state/device_enums.h"
#include "model/state/device_feature_config.h"
#include "model/state/enm_command.h"
#include "model/state/neck_speaker_led_color_profile.h"
#include "model/utils/protocol_constants.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Which preset sound-mode list a set shows: the first model's (flat "Stereo"), the second
// generation's (shaped "Stereo"), or the cindral edition's own order and names.
enum class PresetList : std::uint8_t { firstModel, secondGeneration, cindral };

// The look an edition brings: the common theme, one theme per lamp colour, or the cindral theme with
// its mixed fonts.
enum class EditionTheme : std::uint8_t { common, perLampColor, cindral };

// Everything that differs between the models and their editions, one row each. Code asks the row
// instead of branching on a model's name, so a new edition is one new row.
struct ModelEditionInfo {
    Model model;
    Region region;
    // The region byte the transmitter reports for this edition; 0 for a model's common row.
    std::uint8_t regionByte;
    // The transmitter product ids this model comes with, and the product string it reports.
    std::array<std::uint16_t, 2> productIds;
    const char* productString;
    // The model's short code: the connected-model history tag and the code in texts ("XV-Q20S-MV").
    const char* code;
    // The name a set linked by USB shows until the user names it.
    const char* usbDisplayName;
    // Part of the label of the transmitter's chat microphone among the PC's audio inputs.
    const char* chatMicLabel;
    // Whether a set of this model may also link over Bluetooth, where it keeps its stored name.
    bool linksOverBluetooth;
    // 9 for modes 0-8, or 12 when the set also knows modes 9-11.
    int soundModeCount;
    PresetList presetList;
    // The transmitter version request of the initial chain.
    EnmCommand versionRequest;
    // Whether the set reports its lamp colours after its versions.
    bool reportsPrimaryColor;
    DeviceFeatureConfig (*featureConfig)();
    NeckSpeakerLedColorProfile lampProfile;
    EditionTheme theme;
    // The name of the model's and edition's pages on the maker's sites ("xv-q20s-mv"), also the
    // "model" text its firmware document must carry.
    const char* resourceName;
    // The firmware document: its file on the server ("xvq20smv_version.json") and its cache slot,
    // which is its position in the download run.
    const char* firmwareDocument;
    int firmwareSlot;
};

// clang-format off
inline constexpr auto kModelCatalogue = std::to_array<ModelEditionInfo>({
    {Model::xvq20, Region::common, 0, {kProductIdFirstModel, kProductIdFirstModel}, "Corvana XV-Q20",
     "XV-Q20", "XV-Q20(USB)", "Corvana XV-Q20 (Chat)", false, 9, PresetList::firstModel,
     EnmCommand::getTransmitterVersionRequest, false, &DeviceFeatureConfig::xvq20Config,
     NeckSpeakerLedColorProfile::normal, EditionTheme::common, "xv-q20", "xvq20_version.json", 1},
    {Model::xvq50, Region::common, 0, {kProductIdTransmitter2, kProductIdTransmitter3}, "Corvana XV-Q50",
     "XV-Q50", "XV-Q50(USB)", "Corvana XV-Q50 (Chat)", true, 12, PresetList::secondGeneration,
     EnmCommand::getTransmitterVersionQ50Request, false, &DeviceFeatureConfig::xvq50Config,
     NeckSpeakerLedColorProfile::normal, EditionTheme::common, "xv-q50", "xvq50_version.json", 0},
    {Model::xvq20s, Region::common, 0, {kProductIdTransmitter2, kProductIdTransmitter3}, "Corvana XV-Q20S",
     "XV-Q20S", "XV-Q20S(USB)", "Corvana XV-Q20S (Chat)", false, 9, PresetList::secondGeneration,
     EnmCommand::getTransmitterVersionRequest, false, &DeviceFeatureConfig::xvq20sCommonConfig,
     NeckSpeakerLedColorProfile::normal, EditionTheme::common, "xv-q20s", "xvq20s_version.json", 2},
    {Model::xvq20s, Region::morvith, 16, {kProductIdTransmitter2, kProductIdTransmitter3}, "Corvana XV-Q20S",
     "XV-Q20S-MV", "XV-Q20S-MV(USB)", "Corvana XV-Q20S (Chat)", false, 9, PresetList::secondGeneration,
     EnmCommand::getTransmitterVersionRequest, true, &DeviceFeatureConfig::xvq20sMorvithConfig,
     NeckSpeakerLedColorProfile::q20sMorvith, EditionTheme::perLampColor, "xv-q20s-mv",
     "xvq20smv_version.json", 3},
    {Model::xvq20s, Region::cindral, 17, {kProductIdTransmitter2, kProductIdTransmitter3}, "Corvana XV-Q20S",
     "XV-Q20S-CN", "XV-Q20S-CN(USB)", "Corvana XV-Q20S (Chat)", false, 9, PresetList::cindral,
     EnmCommand::getTransmitterVersionRequest, false, &DeviceFeatureConfig::xvq20sCindralConfig,
     NeckSpeakerLedColorProfile::q20sCindral, EditionTheme::cindral, "xv-q20s-cn", "xvq20scn_version.json", 4},
});
// clang-format on

// A transmitter whose product string no row knows is taken for this model.
inline constexpr Model kFallbackModel = Model::xvq50;
// Over Bluetooth every set's chat microphone carries this label.
inline constexpr const char* kBluetoothChatMicLabel = "XV-Q50";

// The row of exactly this model and edition; none for a combination that does not exist.
[[nodiscard]] const ModelEditionInfo* findModelEdition(Model model, Region region);
// The row of this model and edition, or the model's common row when the model has no such edition.
[[nodiscard]] const ModelEditionInfo& modelEdition(Model model, Region region = Region::common);
// Whether the model comes in editions beyond its common one.
[[nodiscard]] bool hasEditions(Model model);
// The model whose transmitter reports this product string; none for a string no row knows.
[[nodiscard]] std::optional<Model> modelOfProductString(const QString& productString);
// Whether a transmitter with this product id and product string is one of the catalogue's.
[[nodiscard]] bool isKnownTransmitter(std::uint16_t productId, const QString& productString);
// The edition of a region byte; common for a byte no edition uses.
[[nodiscard]] Region regionOfByte(int regionByte);
// The row of a firmware cache slot; none outside the download run.
[[nodiscard]] const ModelEditionInfo* modelEditionOfFirmwareSlot(int slot);
// The number of firmware documents, one per row.
[[nodiscard]] constexpr int firmwareDocumentCount() {
    return static_cast<int>(kModelCatalogue.size());
}
