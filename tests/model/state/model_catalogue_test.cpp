/*
 * Walks every row of kModelCatalogue and checks that each part of the application reads the same
 * facts for a model and edition. These cover product detection by HID product id and string, the
 * device name, the sound-mode presets, the lamp colors, the firmware document and slot, and the
 * feature configuration. The second test covers pairs and product strings that have no row, which
 * fall back to a model's common row or to a default model.
 */
#include "model/state/model_catalogue.h"
#include "model/drivers/zeb_hid_driver.h"
#include "model/factories/sound_mode_factory.h"
#include "model/processors/initial_information_processor.h"
#include "model/utils/neck_speaker_led_colors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Only the vendor id, product id and product string are filled in, so model detection has nothing
// else to go on.
std::unique_ptr<ZebHidDriver> transmitterReporting(const char* product, std::uint16_t productId) {
    HidDeviceInfo info;
    info.vendorId = kTavrionVendorId;
    info.productId = productId;
    info.productString = QString::fromLatin1(product);
    return std::make_unique<ZebHidDriver>(info, nullptr, true);
}

}  // namespace

// What each model and edition is, read through the functions the rest of the application asks.
TEST(ModelCatalogue, EachModelAndEditionReadsItsOwnFacts) {
    struct Case {
        Model model;
        Region region;
        int regionByte;
        const char* product;
        std::uint16_t productId;
        const char* historyTag;
        const char* usbName;
        const char* chatMic;
        int soundModes;
        const char* mode5Name;  // the preset list: flat or shaped "Stereo", or the cindral list
        int mode5FirstBand;
        ArgbColor blueLampBrightest;  // left lamp, lamp index 1, level 4
        EditionTheme theme;
        const char* pages;
        const char* firmwareDocument;
        int firmwareSlot;
        bool chatVolume;  // a feature only the first model offers
    };
    const ArgbColor blue = ArgbColor::fromRgb(0, 82, 100);
    const ArgbColor red = ArgbColor::fromRgb(150, 0, 0);
    // The region byte is 0 for every common row, 16 for morvith and 17 for cindral. Only xvq20
    // offers chat volume. Cindral alone gets the other preset list and the red lamp.
    const Case cases[] = {
        {Model::xvq20, Region::common, 0, "Corvana XV-Q20", kProductIdFirstModel, "XV-Q20", "XV-Q20(USB)",
         "Corvana XV-Q20 (Chat)", 9, "Stereo", 12, blue, EditionTheme::common, "xv-q20", "xvq20_version.json",
         1, true},
        {Model::xvq50, Region::common, 0, "Corvana XV-Q50", kProductIdTransmitter3, "XV-Q50", "XV-Q50(USB)",
         "Corvana XV-Q50 (Chat)", 12, "Stereo", 11, blue, EditionTheme::common, "xv-q50",
         "xvq50_version.json", 0, false},
        {Model::xvq20s, Region::common, 0, "Corvana XV-Q20S", kProductIdTransmitter2, "XV-Q20S",
         "XV-Q20S(USB)", "Corvana XV-Q20S (Chat)", 9, "Stereo", 11, blue, EditionTheme::common, "xv-q20s",
         "xvq20s_version.json", 2, false},
        {Model::xvq20s, Region::morvith, 16, "Corvana XV-Q20S", kProductIdTransmitter2, "XV-Q20S-MV",
         "XV-Q20S-MV(USB)", "Corvana XV-Q20S (Chat)", 9, "Stereo", 11, blue, EditionTheme::perLampColor,
         "xv-q20s-mv", "xvq20smv_version.json", 3, false},
        {Model::xvq20s, Region::cindral, 17, "Corvana XV-Q20S", kProductIdTransmitter2, "XV-Q20S-CN",
         "XV-Q20S-CN(USB)", "Corvana XV-Q20S (Chat)", 9, "Game2(Horror)", 12, red, EditionTheme::cindral,
         "xv-q20s-cn", "xvq20scn_version.json", 4, false},
    };
    // A new catalogue row fails this check until a matching case is added, so no row goes
    // untested.
    ASSERT_EQ(std::size(cases), kModelCatalogue.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.historyTag);
        const ModelEditionInfo* row = findModelEdition(c.model, c.region);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(regionOfByte(c.regionByte), c.region);
        EXPECT_TRUE(isKnownTransmitter(c.productId, QString::fromLatin1(c.product)));
        const auto driver = transmitterReporting(c.product, c.productId);
        EXPECT_EQ(InitialInformationProcessor::determineModel(driver.get()), c.model);
        EXPECT_STREQ(row->code, c.historyTag);
        EXPECT_STREQ(row->usbDisplayName, c.usbName);
        // getDeviceName takes no region, so only the common rows, whose names it can return, are
        // compared.
        if (c.region == Region::common) {
            EXPECT_EQ(InitialInformationProcessor::getDeviceName(c.model, driver.get()),
                      QLatin1String(c.usbName));
        }
        EXPECT_STREQ(row->chatMicLabel, c.chatMic);
        EXPECT_EQ(row->soundModeCount, c.soundModes);

        // The factory is given the model's enum name and a flag for the cindral preset list. Mode
        // number 5 tells the lists apart by its name and its first band, which is 12 for xvq20 and
        // cindral and 11 otherwise.
        const auto presets = SoundModeFactory::createForModel(enumName(c.model), c.region == Region::cindral);
        const auto mode5 = std::find_if(presets.begin(), presets.end(),
                                        [](const auto& mode) { return mode->modeNo() == 5; });
        ASSERT_NE(mode5, presets.end());
        EXPECT_EQ((*mode5)->name(), QLatin1String(c.mode5Name));
        EXPECT_EQ((*mode5)->eqvalue().front(), c.mode5FirstBand);

        // Lamp index 1, level 4, left side gives the same blue on every row except cindral, which
        // gives red.
        EXPECT_EQ(NeckSpeakerLedColors::getColor(1, 4, Side::left, c.model, c.region), c.blueLampBrightest);
        EXPECT_EQ(row->theme, c.theme);
        EXPECT_STREQ(row->resourceName, c.pages);
        EXPECT_STREQ(row->firmwareDocument, c.firmwareDocument);
        EXPECT_EQ(row->firmwareSlot, c.firmwareSlot);
        const auto config = DeviceFeatureConfig::getDeviceFeatureConfig(c.model, c.region);
        // Every catalogue row must have a feature configuration, so a new edition needs an entry
        // in both tables.
        ASSERT_TRUE(config.has_value());
        EXPECT_EQ(config->feature(DeviceFeatureKind::chatVolume).has_value(), c.chatVolume);
    }
}

// A combination that does not exist has no row of its own; the facts that every set needs come from
// its model's common row, and a product string no model reports is taken for the fallback model.
TEST(ModelCatalogue, UnknownEditionsAndProductsFallBack) {
    // findModelEdition has no fallback. modelEdition returns the model's common row instead, so
    // its code is that of plain xvq20.
    EXPECT_EQ(findModelEdition(Model::xvq20, Region::cindral), nullptr);
    EXPECT_STREQ(modelEdition(Model::xvq20, Region::cindral).code, "XV-Q20");
    EXPECT_EQ(NeckSpeakerLedColors::getColor(1, 4, Side::left, Model::xvq20, Region::cindral),
              ArgbColor::fromRgb(0, 82, 100));
    EXPECT_FALSE(DeviceFeatureConfig::getDeviceFeatureConfig(Model::xvq50, Region::morvith).has_value());
    // A region byte above the editions' is still the common edition.
    EXPECT_EQ(regionOfByte(18), Region::common);
    // Byte 15 lies just below morvith's 16 and is also read as common, so only the exact edition
    // bytes select an edition.
    EXPECT_EQ(regionOfByte(15), Region::common);

    // A product string differing only in letter case is not recognized.
    EXPECT_EQ(modelOfProductString(QStringLiteral("corvana xv-q20s")), std::nullopt);
    const auto unknown = transmitterReporting("Corvana XV-Q99", kProductIdTransmitter3);
    EXPECT_EQ(InitialInformationProcessor::determineModel(unknown.get()), Model::xvq50);
    // The first model's string on a later product id is not one of ours.
    EXPECT_FALSE(isKnownTransmitter(kProductIdTransmitter2, QStringLiteral("Corvana XV-Q20")));
    // xvq20s has morvith and cindral rows besides its common one. xvq50 has only its common row.
    EXPECT_TRUE(hasEditions(Model::xvq20s));
    EXPECT_FALSE(hasEditions(Model::xvq50));
}
