/*
 * Holds, for each model and region, which device features a set offers and from which firmware
 * each one works. Every per-model configuration is derived from the xvq20 one, which fills only
 * the auto-off and chat volume slots, by overriding single slots. A table built once from the
 * model catalogue rows maps a model and region to their configuration. A record is checked by
 * looking up its model and region and testing the feature's entry against its transmitter and main
 * neck speaker firmware.
 */
#include "model/state/device_feature_config.h"

#include "model/state/model_catalogue.h"
#include "model/state/tavrion_model.h"

namespace {

using Kind = DeviceFeatureKind;
// Default-constructed FeatureVersion; a slot holding it counts as present, unlike an empty slot.
constexpr FeatureVersion unlimited{};

// A feature kind's enumeration value is its index in features_.
std::size_t slot(DeviceFeatureKind kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

const std::map<Model, std::map<Region, DeviceFeatureConfig>>& DeviceFeatureConfig::deviceFeatureConfigMap() {
    // A function-local static, so the table is built once on first call, thread-safely; a repeated
    // model and region row keeps the first entry, since emplace does not overwrite.
    static const std::map<Model, std::map<Region, DeviceFeatureConfig>> map = [] {
        std::map<Model, std::map<Region, DeviceFeatureConfig>> built;
        for (const auto& row : kModelCatalogue) built[row.model].emplace(row.region, row.featureConfig());
        return built;
    }();
    return map;
}

DeviceFeatureConfig::DeviceFeatureConfig() {
    features_[slot(Kind::autoOff)] = unlimited;
    features_[slot(Kind::chatVolume)] = unlimited;
}

DeviceFeatureConfig DeviceFeatureConfig::copyFrom(const Changes& changes) const {
    DeviceFeatureConfig copy = *this;
    // Later changes to the same kind win, and std::nullopt empties a slot, as xvq50Config does for
    // auto-off.
    for (const auto& [kind, entry] : changes) copy.features_[slot(kind)] = entry;
    return copy;
}

const std::optional<FeatureVersion>& DeviceFeatureConfig::feature(DeviceFeatureKind kind) const {
    return features_[slot(kind)];
}

bool DeviceFeatureConfig::checkFeatureSupport(DeviceFeatureKind kind, const QString& txVersion,
                                              const QString& rxVersion) const {
    const auto& entry = feature(kind);
    // An empty slot means unsupported whatever the versions; isSupported takes the neck speaker
    // version first.
    return entry && entry->isSupported(rxVersion, txVersion);
}

std::optional<DeviceFeatureConfig> DeviceFeatureConfig::getDeviceFeatureConfig(Model model, Region region) {
    const auto& map = deviceFeatureConfigMap();
    const auto byModel = map.find(model);
    // A model or region absent from the catalogue gives none, which isFeatureSupported turns into
    // false.
    if (byModel == map.end()) return std::nullopt;
    const auto byRegion = byModel->second.find(region);
    if (byRegion == byModel->second.end()) return std::nullopt;
    return byRegion->second;
}

bool DeviceFeatureConfig::isFeatureSupported(const TavrionModel& record, DeviceFeatureKind kind) {
    const auto config = getDeviceFeatureConfig(record.model(), record.region());
    if (!config) return false;
    // The main neck speaker's firmware decides; it is the second one unless the first is main.
    const QString& rxVersion =
        record.isFirstNeckspeakerMain() ? record.rxMcuVersion() : record.rx2ndMcuVersion();
    return config->checkFeatureSupport(kind, record.txNxpVersion(), rxVersion);
}

DeviceFeatureConfig DeviceFeatureConfig::xvq20Config() {
    return DeviceFeatureConfig();
}

DeviceFeatureConfig DeviceFeatureConfig::xvq20sCommonConfig() {
    // On top of xvq20, chat volume is removed, volume balance added, and operation sound level
    // needs transmitter firmware 607.
    return xvq20Config().copyFrom({{Kind::operationSoundLevel, FeatureVersion::fromTransmitter(607)},
                                   {Kind::volumeBalance, unlimited},
                                   {Kind::chatVolume, std::nullopt}});
}

DeviceFeatureConfig DeviceFeatureConfig::xvq20sCindralConfig() {
    // Both regional variants build on the common xvq20s set; here the lamp colour depends on neck
    // speaker firmware 501.
    return xvq20sCommonConfig().copyFrom({{Kind::powerOnSound, unlimited},
                                          {Kind::cindralTheme, unlimited},
                                          {Kind::operationLampColor, FeatureVersion::fromNeckSpeaker(501)}});
}

DeviceFeatureConfig DeviceFeatureConfig::xvq20sMorvithConfig() {
    return xvq20sCommonConfig().copyFrom({{Kind::powerOnSound, unlimited},
                                          {Kind::plimbDisplay, unlimited},
                                          {Kind::morvithTheme, unlimited},
                                          {Kind::operationLampColor, FeatureVersion::fromNeckSpeaker(465)}});
}

DeviceFeatureConfig DeviceFeatureConfig::xvq50Config() {
    // The plain auto-off is replaced by the advanced one and chat volume is removed; operation
    // sound level needs transmitter firmware 561.
    return xvq20Config().copyFrom({{Kind::autoOff, std::nullopt},
                                   {Kind::chatVolume, std::nullopt},
                                   {Kind::autoOffAdvanced, unlimited},
                                   {Kind::selector, unlimited},
                                   {Kind::volumeBalance, unlimited},
                                   {Kind::hdmi, unlimited},
                                   {Kind::bluetooth, unlimited},
                                   {Kind::selectorNameNotification, unlimited},
                                   {Kind::operationSoundLevel, FeatureVersion::fromTransmitter(561)}});
}
