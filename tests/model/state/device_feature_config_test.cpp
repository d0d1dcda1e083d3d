/*
 * Checks which device features a record supports. A feature is decided by the record's model, its
 * edition (region) and the firmware version texts it reports. getDeviceFeatureConfig returns an
 * optional configuration for a model and region pair. copyFrom derives a changed configuration and
 * leaves its source as it was. FeatureVersion holds up to three optional limits and compares
 * version texts by their numeric parts. Each test walks a case table, and SCOPED_TRACE names the
 * row that fails.
 */
#include "model/state/device_feature_config.h"
#include "model/state/tavrion_model.h"

#include <gtest/gtest.h>

using Kind = DeviceFeatureKind;

TEST(DeviceFeatureConfig, FeaturesFollowModelEditionAndFirmware) {
    struct Case {
        const char* label;
        TavrionModel record;
        Kind kind;
        bool supported;
    };
    // The morvith rows show which neck-speaker text counts. Normally rx2ndMcuVersion is compared:
    // 465 passes even with rxMcuVersion at 100, and 464 fails even with rxMcuVersion at 999. When
    // isFirstNeckspeakerMain is set, rxMcuVersion is compared instead: 465 passes with the second
    // at 0. Cindral sets a different limit for the same feature, with 500 failing and 501 passing.
    // A q50 with no version text fails the sound-level check, while the same record with "561"
    // passes, so an absent text never meets a limit.
    const Case cases[] = {
        {"q20s common tx 606", TavrionModel({.model = Model::xvq20s, .txNxpVersion = "606"}),
         Kind::operationSoundLevel, false},
        {"q20s common tx 607", TavrionModel({.model = Model::xvq20s, .txNxpVersion = "607"}),
         Kind::operationSoundLevel, true},
        {"q20s common chat volume", TavrionModel({.model = Model::xvq20s}), Kind::chatVolume, false},
        {"q50 no version: sound level", TavrionModel({.model = Model::xvq50}), Kind::operationSoundLevel,
         false},
        {"q50 no version: selector", TavrionModel({.model = Model::xvq50}), Kind::selector, true},
        {"q50 no version: hdmi", TavrionModel({.model = Model::xvq50}), Kind::hdmi, true},
        {"q50 no version: bluetooth", TavrionModel({.model = Model::xvq50}), Kind::bluetooth, true},
        {"q50 no version: balance", TavrionModel({.model = Model::xvq50}), Kind::volumeBalance, true},
        {"q50 tx 561", TavrionModel({.model = Model::xvq50, .txNxpVersion = "561"}),
         Kind::operationSoundLevel, true},
        {"q50 auto off", TavrionModel({.model = Model::xvq50}), Kind::autoOff, false},
        {"q50 advanced auto off", TavrionModel({.model = Model::xvq50}), Kind::autoOffAdvanced, true},
        {"morvith second main rx 465",
         TavrionModel({.model = Model::xvq20s,
                       .region = Region::morvith,
                       .rxMcuVersion = "100",
                       .rx2ndMcuVersion = "465"}),
         Kind::operationLampColor, true},
        {"morvith second main rx 464",
         TavrionModel({.model = Model::xvq20s,
                       .region = Region::morvith,
                       .rxMcuVersion = "999",
                       .rx2ndMcuVersion = "464"}),
         Kind::operationLampColor, false},
        {"morvith first main rx 465",
         TavrionModel({.model = Model::xvq20s,
                       .region = Region::morvith,
                       .isFirstNeckspeakerMain = true,
                       .rxMcuVersion = "465",
                       .rx2ndMcuVersion = "0"}),
         Kind::operationLampColor, true},
        {"cindral rx 500",
         TavrionModel({.model = Model::xvq20s, .region = Region::cindral, .rx2ndMcuVersion = "500"}),
         Kind::operationLampColor, false},
        {"cindral rx 501",
         TavrionModel({.model = Model::xvq20s, .region = Region::cindral, .rx2ndMcuVersion = "501"}),
         Kind::operationLampColor, true},
        {"cindral theme", TavrionModel({.model = Model::xvq20s, .region = Region::cindral}),
         Kind::cindralTheme, true},
        {"cindral no plimb", TavrionModel({.model = Model::xvq20s, .region = Region::cindral}),
         Kind::plimbDisplay, false},
        {"morvith plimb", TavrionModel({.model = Model::xvq20s, .region = Region::morvith}),
         Kind::plimbDisplay, true},
        {"q20 chat volume", TavrionModel(), Kind::chatVolume, true},
        {"q20 power-on sound", TavrionModel(), Kind::powerOnSound, false},
        {"q20 cindral auto off", TavrionModel({.region = Region::cindral}), Kind::autoOff, false},
        {"q50 morvith selector", TavrionModel({.model = Model::xvq50, .region = Region::morvith}),
         Kind::selector, false},
    };
    // A record with no model or region is xvq20 common. A combination without a configuration,
    // such as xvq20 cindral or xvq50 morvith, reports every feature as unsupported.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // isFeatureSupported is static and reads the model, region and version texts straight from
        // the record.
        EXPECT_EQ(DeviceFeatureConfig::isFeatureSupported(c.record, c.kind), c.supported);
    }
}

TEST(DeviceFeatureConfig, OnlyListedCombinationsHaveAConfiguration) {
    // The result is optional and tests as false when the model and region pair has no
    // configuration.
    EXPECT_TRUE(DeviceFeatureConfig::getDeviceFeatureConfig(Model::xvq20, Region::common));
    EXPECT_TRUE(DeviceFeatureConfig::getDeviceFeatureConfig(Model::xvq20s, Region::morvith));
    EXPECT_FALSE(DeviceFeatureConfig::getDeviceFeatureConfig(Model::xvq20, Region::cindral));
    EXPECT_FALSE(DeviceFeatureConfig::getDeviceFeatureConfig(Model::xvq50, Region::morvith));
    // The map is keyed by model and then by region. Five entries in total match the five rows of
    // the model catalogue, so a new pairing must update this count.
    std::size_t configurations = 0;
    for (const auto& [model, byRegion] : DeviceFeatureConfig::deviceFeatureConfigMap())
        configurations += byRegion.size();
    EXPECT_EQ(configurations, 5u);
    // A default FeatureVersion has no limits and passes any version text, "1000" included. This
    // differs from nullopt, which means the model does not offer the feature.
    EXPECT_EQ(DeviceFeatureConfig::xvq50Config().selector(), FeatureVersion());
    EXPECT_EQ(DeviceFeatureConfig::xvq20Config().selector(), std::nullopt);
}

TEST(DeviceFeatureConfig, CopyFromTellsLeftOutFromGivenNone) {
    const DeviceFeatureConfig base = DeviceFeatureConfig::xvq20Config();
    // An entry mapped to nullopt removes that feature. An entry holding a FeatureVersion sets it.
    // Kinds not listed keep the base's value.
    const DeviceFeatureConfig copy =
        base.copyFrom({{Kind::chatVolume, std::nullopt}, {Kind::hdmi, FeatureVersion()}});
    EXPECT_EQ(copy.feature(Kind::chatVolume), std::nullopt);
    EXPECT_EQ(copy.feature(Kind::hdmi), FeatureVersion());
    EXPECT_EQ(copy.feature(Kind::autoOff), FeatureVersion());
    // The base is unchanged, so copyFrom returns a new configuration.
    EXPECT_EQ(base.feature(Kind::chatVolume), FeatureVersion());
    EXPECT_EQ(base.feature(Kind::hdmi), std::nullopt);
}

TEST(FeatureVersion, VersionTextsCompareByNumericParts) {
    struct Case {
        const char* version;
        FeatureVersion limits;
        bool tx;
    };
    // fromTransmitter fills only the first limit. The other two stay nullopt.
    const FeatureVersion from607 = FeatureVersion::fromTransmitter(607);
    const FeatureVersion upTo607{607, 607, std::nullopt};
    const FeatureVersion onlyMax{std::nullopt, 100, std::nullopt};
    // Each text is compared part by part as numbers. Surrounding spaces are ignored, as " 608 "
    // shows. An empty or non-numeric text fails. "607.0" equals 607 but "607.1" is above it, and
    // "608.x" still fails. With the first limit absent, "999" passes despite the 100 in the
    // second.
    const Case cases[] = {
        {"607", from607, true},    {"606", from607, false},  {"", from607, false},
        {"abc", from607, false},   {" 608 ", from607, true}, {"607.1", upTo607, false},
        {"607.0", upTo607, true},  {"607", upTo607, true},   {"606.9", from607, false},
        {"608.x", upTo607, false}, {"999", onlyMax, true},   {"1000", FeatureVersion(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(c.limits.isTxSupported(QString::fromLatin1(c.version)), c.tx);
    }
    const FeatureVersion rx = FeatureVersion::fromNeckSpeaker(465);
    // The first argument is the neck-speaker text. An empty transmitter text is accepted when no
    // transmitter limit is set.
    EXPECT_TRUE(rx.isSupported(QStringLiteral("465"), QString()));
    EXPECT_FALSE(rx.isSupported(QStringLiteral("464"), QStringLiteral("999")));
    // The neck-speaker text meets 465 here, so the failure comes from "600" falling short of the
    // 607 transmitter limit.
    EXPECT_FALSE(
        FeatureVersion(607, std::nullopt, 465).isSupported(QStringLiteral("465"), QStringLiteral("600")));
}
