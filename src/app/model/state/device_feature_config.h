#pragma once

#include "model/state/device_enums.h"
#include "model/state/device_feature_kind.h"
#include "model/state/feature_version.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

class TavrionModel;

// Which features one model and edition offers, and from which firmware on. A kind without an entry
// is not offered.
class DeviceFeatureConfig final {
public:
    // The changes of a copyFrom: a kind that is listed takes the given entry (none removes the kind);
    // a kind that is not listed keeps its entry.
    using Changes = std::map<DeviceFeatureKind, std::optional<FeatureVersion>>;

    // The default configuration, that of the first model: auto power-off and chat volume.
    DeviceFeatureConfig();

    [[nodiscard]] DeviceFeatureConfig copyFrom(const Changes& changes) const;

    // Whether the set of `record` offers `kind` with its reported firmware.
    [[nodiscard]] static bool isFeatureSupported(const TavrionModel& record, DeviceFeatureKind kind);
    // The configuration of a model and edition; none for a combination that does not exist.
    [[nodiscard]] static std::optional<DeviceFeatureConfig> getDeviceFeatureConfig(Model model,
                                                                                   Region region);

    [[nodiscard]] bool checkFeatureSupport(DeviceFeatureKind kind, const QString& txVersion,
                                           const QString& rxVersion) const;

    const std::optional<FeatureVersion>& feature(DeviceFeatureKind kind) const;
    const std::optional<FeatureVersion>& selector() const { return feature(DeviceFeatureKind::selector); }

    // Model -> edition -> configuration, built once on first use. Combinations that are not listed
    // offer nothing.
    [[nodiscard]] static const std::map<Model, std::map<Region, DeviceFeatureConfig>>&
    deviceFeatureConfigMap();

    static DeviceFeatureConfig xvq20Config();
    static DeviceFeatureConfig xvq20sCommonConfig();
    static DeviceFeatureConfig xvq20sCindralConfig();
    static DeviceFeatureConfig xvq20sMorvithConfig();
    static DeviceFeatureConfig xvq50Config();

private:
    std::array<std::optional<FeatureVersion>, deviceFeatureKindCount> features_{};
};
