/*
 * Tests ProductInformation::of, which turns a TavrionModel record and two flags into the fields of
 * the product information page. The firmware table shows the flags act as the privacy-agreed and
 * reachable inputs. readySet marks a record as having its neck speaker connected and its
 * transmitter ready; without both, of returns a default ProductInformation. The tables cover the
 * model code by model and region, the version strings assembled from component versions, the
 * chosen firmware block, and which neck speaker carries the main badge.
 */
#include "view_model/settings/product_information.h"

#include <gtest/gtest.h>

namespace {

// Designated initializers leave every unnamed field at its default. readySet then sets the two
// readiness fields, so each case only names what it varies.
TavrionModel readySet(TavrionModel::Fields fields) {
    fields.neckspeakerConnected = true;
    fields.transmitterConnectionState = ZebConnectionState::ready;
    return TavrionModel(fields);
}

}  // namespace

TEST(ProductInformation, ModelCodeAndTransmitterVersionFollowModelAndEdition) {
    struct Case {
        Model model;
        Region region;
        const char* code;
        const char* transmitter;
    };
    // The transmitter string orders the parts NXP, DSP, Skyworks (511-602-703), which is not the
    // order they are passed. Only the xvq50 row appends the HDMI and Bluetooth versions. The
    // region adds a suffix to the code only in the xvq20s rows for morvith and cindral, not for
    // common.
    const Case cases[] = {
        {Model::xvq20, Region::common, "XV-Q20", "TX-511-602-703"},
        {Model::xvq50, Region::common, "XV-Q50", "TX-511-602-703-20250101-804"},
        {Model::xvq20s, Region::common, "XV-Q20S", "TX-511-602-703"},
        {Model::xvq20s, Region::morvith, "XV-Q20S-MV", "TX-511-602-703"},
        {Model::xvq20s, Region::cindral, "XV-Q20S-CN", "TX-511-602-703"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto info = ProductInformation::of(readySet({.model = c.model,
                                                           .region = c.region,
                                                           .txNxpVersion = QStringLiteral("511"),
                                                           .txSkyworksVersion = QStringLiteral("703"),
                                                           .txDspVersion = QStringLiteral("602"),
                                                           .txHdmiVersion = QStringLiteral("20250101"),
                                                           .txBluetoothVersion = QStringLiteral("804")}),
                                                 true, true);
        // The two trailing true arguments let the record's own fields decide the result, with
        // neither flag forcing a firmware block.
        EXPECT_TRUE(info.connected);
        EXPECT_EQ(info.modelCode, QString::fromLatin1(c.code));
        EXPECT_EQ(info.transmitterVersion, QString::fromLatin1(c.transmitter));
    }
}

// Each neck-speaker string orders its parts MCU, Intelligo, Skyworks, for example
// RX-101-20240202-303. The second speaker uses the rx2nd fields in the same order.
TEST(ProductInformation, NeckSpeakerVersionsReadMcuIntelligoSkyworks) {
    const auto info = ProductInformation::of(readySet({.firstNeckspeakerConnected = true,
                                                       .secondNeckspeakerConnected = true,
                                                       .rxMcuVersion = QStringLiteral("101"),
                                                       .rxSkyworksVersion = QStringLiteral("303"),
                                                       .rxIntelligoVersion = QStringLiteral("20240202"),
                                                       .rx2ndMcuVersion = QStringLiteral("111"),
                                                       .rx2ndSkyworksVersion = QStringLiteral("313"),
                                                       .rx2ndIntelligoVersion = QStringLiteral("20240303")}),
                                             true, true);
    EXPECT_EQ(info.firstNeckspeakerVersion, "RX-101-20240202-303");
    EXPECT_EQ(info.secondNeckspeakerVersion, "RX-111-20240303-313");
}

TEST(ProductInformation, TheFirmwareBlockIsTheFirstCaseThatApplies) {
    struct Case {
        bool agreed;
        bool reachable;
        bool newFirmware;
        FirmwareBlock block;
    };
    // The rows read as a priority chain. Not agreed wins whatever else holds, even when reachable
    // (row two). Then comes unreachable, and only then new firmware against up to date.
    const Case cases[] = {
        {false, false, true, FirmwareBlock::privacyNotAgreed},
        {false, true, false, FirmwareBlock::privacyNotAgreed},
        {true, false, true, FirmwareBlock::noInternet},
        {true, true, true, FirmwareBlock::newFirmware},
        {true, true, false, FirmwareBlock::upToDate},
    };
    for (const Case& c : cases) {
        // The bools stream as 0 and 1, so a failing case is traced as, for example, "111".
        SCOPED_TRACE(testing::Message() << c.agreed << c.reachable << c.newFirmware);
        const auto info =
            ProductInformation::of(readySet({.isNewFirmwareAvailable = c.newFirmware}), c.agreed, c.reachable);
        EXPECT_EQ(info.firmwareBlock, c.block);
    }
}

TEST(ProductInformation, TheMainBadgeStandsOnlyOverAConnectedMainNeckSpeaker) {
    struct Case {
        bool first;
        bool second;
        bool firstIsMain;
        bool overFirst;
        bool overSecond;
    };
    // A badge appears over a speaker only when that speaker is connected and is the main one. Both
    // {false, true, true} and {true, false, false} show no badge, because the main speaker is not
    // connected.
    const Case cases[] = {
        {true, true, true, true, false},   {true, true, false, false, true}, {false, true, false, false, true},
        {false, true, true, false, false}, {true, false, true, true, false}, {true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << c.second << c.firstIsMain);
        const auto info = ProductInformation::of(readySet({.firstNeckspeakerConnected = c.first,
                                                           .secondNeckspeakerConnected = c.second,
                                                           .isFirstNeckspeakerMain = c.firstIsMain}),
                                                 true, true);
        EXPECT_EQ(info.badgeOverFirst(), c.overFirst);
        EXPECT_EQ(info.badgeOverSecond(), c.overSecond);
    }
}

TEST(ProductInformation, ASetThatIsNotReadyShowsNothingButThePrompt) {
    // The first record fails on neckspeakerConnected. The second is connected but its transmitter
    // is only in the connected state, not ready.
    const TavrionModel notReady[] = {
        TavrionModel({.model = Model::xvq50, .neckspeakerConnected = false,
                      .transmitterConnectionState = ZebConnectionState::ready}),
        TavrionModel({.model = Model::xvq50, .neckspeakerConnected = true,
                      .transmitterConnectionState = ZebConnectionState::connected}),
    };
    for (const TavrionModel& record : notReady) {
        const auto info = ProductInformation::of(record, true, true);
        EXPECT_FALSE(info.connected);
        // Comparing against a default object shows that no field, the model code included, is
        // filled for a set that is not ready.
        EXPECT_EQ(info, ProductInformation{});
    }
}
