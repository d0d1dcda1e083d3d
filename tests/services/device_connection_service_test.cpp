#include "services/device_connection_service.h"

#include "chain_bench.h"
#include "model/managers/tavrion_list_manager.h"
#include "server_test_bench.h"
#include "services/firmware_download_info.h"
#include "view_model/connected_model_flags.h"
#include "view_model/except_q20_connected_notifier.h"
#include "view_model/morvith_model_connected_notifier.h"

#include <gtest/gtest.h>

namespace {

// The second-generation document as our server publishes it, signed once outside the code under test.
const QByteArray kQ50Document =
    R"({"model":"xv-q50","txnxp":"215","txskyworks":"120","txdsp":"310","txhdmi":"20240101",
"txbluetooth":"105","rxmcu":"230","rxskyworks":"140","rxintelligo":"20240202",
"firmware":"https://files.tavrion-companion.example/xvq50.bin","checksum":"0bbeac0bdb965356ca51d4f9ab188893"})";

// The server's second-generation document is known; the others are not.
struct KnownFirmware : ServerTestBench {
    KnownFirmware() {
        LocalHttpServer::Reply reply;
        reply.body = kQ50Document;
        reply.contentType = "application/json";
        server.serve(QStringLiteral("/xvq50_version.json"), reply);
        bool finished = false;
        FirmwareDownloadInfo::download(false, [&] { finished = true; });
        EXPECT_TRUE(waitFor([&] { return finished; }));
    }
};

}  // namespace

TEST(DeviceConnection, ANewTransmitterIsRegisteredOnceWithDefaults) {
    ChainBench bench;
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("Known-1"), .volume = 4}), true);

    EXPECT_FALSE(DeviceConnectionService::registerDeviceIfNeeded(QStringLiteral("KNOWN-1")));
    EXPECT_EQ(tavrionListManager().list().size(), 1) << "letter case does not make another set";

    EXPECT_TRUE(DeviceConnectionService::registerDeviceIfNeeded(QStringLiteral("New-2")));
    ASSERT_EQ(tavrionListManager().list().size(), 2);
    EXPECT_EQ(tavrionListManager().list().at(1),
              TavrionModel({.uuid = QStringLiteral("New-2"),
                            .transmitterConnectionState = ZebConnectionState::connected}));
    EXPECT_EQ(tavrionListManager().list().at(1).model(), Model::xvq20);
    EXPECT_EQ(tavrionListManager().list().at(1).batteryLevel(), 100);
    EXPECT_EQ(bench.secure->writeCount(), 0) << "registering does not store the list";
}

TEST(DeviceConnection, AConnectionStateChangeRaisesTheFlagsOfTheKindOfSetWithANeckSpeaker) {
    struct Case {
        const char* what;
        Model model;
        Region region;
        bool neckspeaker;
        ZebConnectionState state;
        bool sendRequest;
        bool morvith;
        bool otherModel;
    };
    const Case cases[] = {
        {"Morvith edition with neck speaker", Model::xvq20s, Region::morvith, true, ZebConnectionState::ready,
         false, true, true},
        {"Morvith edition without neck speaker", Model::xvq20s, Region::morvith, false,
         ZebConnectionState::ready, false, false, false},
        {"first model with neck speaker", Model::xvq20, Region::common, true, ZebConnectionState::connected,
         false, false, false},
        {"second generation with neck speaker", Model::xvq50, Region::common, true, ZebConnectionState::ready,
         false, false, true},
        {"power-off request", Model::xvq20s, Region::morvith, true, ZebConnectionState::disconnected, true,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChainBench bench;
        const TavrionModel record({.uuid = QStringLiteral("S"),
                                   .model = c.model,
                                   .region = c.region,
                                   .neckspeakerConnected = c.neckspeaker,
                                   .transmitterConnectionState = ZebConnectionState::connected});
        const auto update =
            DeviceConnectionService::updateTransmitterConnectionState(record, c.state, c.sendRequest);
        raiseConnectedModelFlags(update.seen);
        const TavrionModel& next = update.record;
        EXPECT_EQ(next.transmitterConnectionState(), c.sendRequest ? ZebConnectionState::connected : c.state);
        EXPECT_EQ(next.copyWith({.transmitterConnectionState = ZebConnectionState::connected}), record)
            << "nothing else changes";
        EXPECT_EQ(morvithModelConnectedNotifier().state(), c.morvith);
        EXPECT_EQ(exceptQ20ConnectedNotifier().state(), c.otherModel);
        bench.settings->completeAll();
        EXPECT_EQ(bench.settings->keys().contains(QStringLiteral("mvModelConnected")), c.morvith);
        EXPECT_EQ(bench.settings->keys().contains(QStringLiteral("exceptQ20Connected")), c.otherModel);
    }
}

TEST(DeviceConnection, ANeckSpeakerReportWritesTheVersionsOfThatNeckSpeakerOnly) {
    ChainBench bench;
    const TavrionModel record({.uuid = QStringLiteral("S"),
                               .rxMcuVersion = QStringLiteral("1"),
                               .rx2ndMcuVersion = QStringLiteral("2"),
                               .isNewFirmwareAvailable = true});
    const auto first = DeviceConnectionService::updateNeckspeakerVersion(record, "m", "s", "i", 0);
    EXPECT_EQ(first.second, record.copyWith({.rxMcuVersion = QStringLiteral("m"),
                                             .rxSkyworksVersion = QStringLiteral("s"),
                                             .rxIntelligoVersion = QStringLiteral("i")}));
    const auto second = DeviceConnectionService::updateNeckspeakerVersion(record, "m", "s", "i", 1);
    EXPECT_EQ(second.second, record.copyWith({.rx2ndMcuVersion = QStringLiteral("m"),
                                              .rx2ndSkyworksVersion = QStringLiteral("s"),
                                              .rx2ndIntelligoVersion = QStringLiteral("i")}));
    EXPECT_FALSE(first.first) << "without version information nothing newer is known";
    EXPECT_TRUE(second.second.isNewFirmwareAvailable()) << "a flag raised earlier stays";

    const auto transmitter = DeviceConnectionService::updateTransmitterVersion(record, "600", "100", "200",
                                                                               "", "", "", Region::cindral);
    EXPECT_FALSE(transmitter.first);
    EXPECT_EQ(transmitter.second.region(), Region::cindral);
    EXPECT_EQ(transmitter.second.txNxpVersion(), QStringLiteral("600"));
    EXPECT_TRUE(transmitter.second.isNewFirmwareAvailable());
}

TEST(DeviceConnection, VersionsBehindTheServersRaiseBothFirmwareFlags) {
    KnownFirmware bench;
    struct Case {
        const char* what;
        QString nxp;
        QString dsp;
        QString mcu;
        bool transmitterBehind;
        bool neckspeakerBehind;
    };
    const Case cases[] = {
        {"all current", "215", "310", "230", false, false},
        {"older signal processor and neck speaker", "215", "309", "229", true, true},
        {"texts that are not numbers", "2x5", "abc", "?", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TavrionModel record({.uuid = QStringLiteral("Q50"), .model = Model::xvq50});
        const auto tx = DeviceConnectionService::updateTransmitterVersion(
            record, c.nxp, "120", c.dsp, "20240101", "105", "aa:bb", Region::common);
        EXPECT_EQ(tx.first, c.transmitterBehind);
        EXPECT_EQ(tx.second.isNewFirmwareAvailable(), c.transmitterBehind);
        EXPECT_EQ(tx.second.isNewFirmwareAvailableButtonVisible(), c.transmitterBehind);
        EXPECT_EQ(tx.second.txBluetoothAddress(), QStringLiteral("aa:bb"));
        const auto rx =
            DeviceConnectionService::updateNeckspeakerVersion(record, c.mcu, "140", "20240202", 0);
        EXPECT_EQ(rx.first, c.neckspeakerBehind);
        EXPECT_EQ(rx.second.isNewFirmwareAvailable(), c.neckspeakerBehind);
    }
}
