/*
 * Runs an emulated transmitter through the startup request chain on a virtual clock. It then
 * checks the command bytes the emulator logged and what the link, the listeners and the settings
 * store ended up holding. Each run builds a fresh ChainBench, plugs a transmitter whose settings
 * all differ from the defaults, starts it and advances time with run(). The edition table, the
 * plug helper and the expected-chain builder feed every test, and onlyLink reads the single device
 * back from the repository. The tests cover every model and region, a missing neck speaker, and
 * version retries while the transmitter is still starting up.
 */
#include "chain_bench.h"
#include "model/drivers/tavrion_device.h"
#include "model/managers/usb_hid_manager.h"
#include "model/utils/data_parser.h"
#include "model/utils/protocol_constants.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Returns null both when no device is listed and when several are, so the ASSERT_TRUE checks that
// follow also catch a duplicate link.
std::shared_ptr<TavrionDevice> onlyLink() {
    const auto& entries = UsbHidManager::instance().monitor().repository().entries();
    return entries.size() == 1 ? entries[0].device : nullptr;
}

// One row per model and region. Product and productId choose what the emulator plugs, and
// regionByte goes into its settings. Model and region are what the link must report, and tag is
// what the model history must record.
struct Edition {
    const char* label;
    const char* product;
    std::uint16_t productId;
    std::uint8_t regionByte;
    Model model;
    Region region;
    const char* tag;
};

// The XV-Q20S appears three times, told apart only by region byte 0, 16 or 17; the other two
// models are run with byte 0 only.
const Edition kEditions[] = {
    {"xvq20", "Corvana XV-Q20", kProductIdFirstModel, 0, Model::xvq20, Region::common, "XV-Q20"},
    {"xvq20s common", "Corvana XV-Q20S", kProductIdTransmitter2, 0, Model::xvq20s, Region::common, "XV-Q20S"},
    {"xvq20s Morvith", "Corvana XV-Q20S", kProductIdTransmitter2, 16, Model::xvq20s, Region::morvith,
     "XV-Q20S-MV"},
    {"xvq20s Cindral", "Corvana XV-Q20S", kProductIdTransmitter2, 17, Model::xvq20s, Region::cindral,
     "XV-Q20S-CN"},
    {"xvq50", "Corvana XV-Q50", kProductIdTransmitter3, 0, Model::xvq50, Region::common, "XV-Q50"},
};

// A transmitter whose every setting differs from the defaults, with names of one, two and three parts.
std::shared_ptr<EmulatedDevice> plugDistinctTransmitter(ChainBench& bench, const Edition& e) {
    auto tx = bench.emulator->plugTransmitter(QString::fromLatin1(e.product),
                                              QStringLiteral("SN-%1").arg(e.regionByte), e.productId);
    auto& s = tx->settings;
    s.regionByte = e.regionByte;
    s.volume = 23;
    s.soundMode = 2;
    s.rearSpeakerVolume = 4;
    s.chatVolume = 7;
    s.bassLevel = 1;
    s.autoPowerOff = 15;
    s.lighting = 0;
    s.virtualSurround = 0;
    s.selector = 2;
    s.audioDelays = {3, 6, 9};
    s.chatSelector = 1;
    s.volumeBalance = 8;
    s.ledIndex = 2;
    s.opSoundLevel = 3;
    s.soundModeOrder = QByteArray::fromHex("080706050403020100090a0b");
    s.leftColor = {100, 50, 1};
    s.rightColor = {0, 20, 100};
    // The three names cover the padding cases: ten characters then NULs up to 128, sixty
    // characters then NULs, and a full 128 bytes with no terminator.
    s.presetNames[0] = QByteArray("Raid night").leftJustified(128, '\0');
    s.presetNames[1] = QByteArray(60, 'n').leftJustified(128, '\0');
    s.presetNames[2] = QByteArray(128, 'f');
    for (int slot = 0; slot < 3; ++slot) {
        for (int band = 0; band < 24; ++band)
            s.presets[slot].bands[band] = static_cast<std::uint8_t>((band + slot) % 25);
        s.presets[slot].baseModeNo = static_cast<std::uint8_t>(slot + 1);
    }
    tx->batteryLevel = 64;
    return tx;
}

// Eleven fixed commands come first, then the version request, counted as 0x14 for XV-Q50 and 0x10
// otherwise by the retry tests below. Then comes 0x12, and one more command only for the Morvith
// XV-Q20S.
std::vector<int> expectedChain(const Edition& e) {
    std::vector<int> chain{0x01, 0x20, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x48, 0x48, 0x48};
    chain.push_back(e.model == Model::xvq50 ? 0x14 : 0x10);
    chain.push_back(0x12);
    if (e.model == Model::xvq20s && e.region == Region::morvith) chain.push_back(0x68);
    return chain;
}

}  // namespace

TEST(InitialChain, RunsFromAuthenticationToTheReceiverVersionForEveryModelAndEdition) {
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.label);
        ChainBench bench;
        auto tx = plugDistinctTransmitter(bench, e);
        bench.start();
        // The expectations below assume the whole chain finishes within 300 ms of virtual time.
        bench.run(300ms);

        EXPECT_EQ(ChainBench::commands(*tx), expectedChain(e));
        const auto link = onlyLink();
        ASSERT_TRUE(link);
        EXPECT_TRUE(link->initialized());
        EXPECT_EQ(link->model(), e.model);
        EXPECT_TRUE(tx->frameErrors().isEmpty()) << tx->frameErrors().join('\n').toStdString();

        // What the listeners were told is what the device holds.
        const auto& l = bench.listener;
        ASSERT_TRUE(l.lastRecord);
        const TavrionModel& r = *l.lastRecord;
        const auto& s = tx->settings;
        EXPECT_EQ(r.uuid(), link->uuid());
        EXPECT_EQ(r.model(), e.model);
        EXPECT_EQ(r.volume(), s.volume);
        EXPECT_EQ(r.soundMode()->modeNo(), s.soundMode);
        EXPECT_EQ(r.speakerBalance(), s.rearSpeakerVolume);
        EXPECT_EQ(r.chatVolume(), s.chatVolume);
        EXPECT_EQ(r.bassLevel(), s.bassLevel);
        // An auto-power-off of 15 reads back as auto-off on with duration 15, and lighting and
        // virtual surround at 0 read back as off.
        EXPECT_TRUE(r.autoOff());
        EXPECT_EQ(r.autoOffDuration(), 15);
        EXPECT_FALSE(r.lighting());
        EXPECT_FALSE(r.virtualSurround());
        // Selector 2 reads back as tv and chat selector 1 as bluetooth, the same bytes
        // RequestManager sends for them; the three delays map in order to USB, HDMI and TV.
        EXPECT_EQ(r.selector(), Selector::tv);
        EXPECT_EQ(r.usbAudioDelay(), 3);
        EXPECT_EQ(r.hdmiAudioDelay(), 6);
        EXPECT_EQ(r.tvAudioDelay(), 9);
        EXPECT_EQ(r.chatSelectorSetting(), ChatSelector::bluetooth);
        EXPECT_EQ(r.volumeBalance(), 8);
        EXPECT_EQ(r.ledIndex(), 2);
        EXPECT_EQ(r.opSoundLevel(), 3);
        EXPECT_EQ(r.batteryLevel(), 64);
        EXPECT_TRUE(r.neckspeakerConnected());
        QList<qint64> order;
        // The first two models use only the first 9 order bytes, so XV-Q20 expects 8 down to 0;
        // XV-Q50 uses all 12.
        for (int i = 0; i < (e.model == Model::xvq50 ? 12 : 9); ++i) order.append(s.soundModeOrder[i]);
        EXPECT_EQ(r.soundModeOrder(), order);
        EXPECT_EQ(r.soundModeEnable().size(), e.model == Model::xvq50 ? 12 : 9);
        EXPECT_EQ(r.transmitterConnectionState(), ZebConnectionState::connected);
        EXPECT_EQ(r.name(), e.model == Model::xvq20    ? QStringLiteral("XV-Q20(USB)")
                            : e.model == Model::xvq20s ? QStringLiteral("XV-Q20S(USB)")
                                                       : QStringLiteral("XV-Q50(USB)"));
        EXPECT_EQ(r.tavrionDevice(), link);

        // Listeners get names with the trailing NULs removed; the third name has none and so keeps
        // all 128 characters.
        EXPECT_EQ(l.presetNames[0], QStringLiteral("Raid night"));
        EXPECT_EQ(l.presetNames[1], QString(60, QLatin1Char('n')));
        EXPECT_EQ(l.presetNames[2], QString(128, QLatin1Char('f')));
        for (int slot = 0; slot < 3; ++slot) {
            std::vector<int> bands(s.presets[slot].bands.begin(), s.presets[slot].bands.end());
            EXPECT_EQ(l.presetValues[slot], bands);
            EXPECT_EQ(l.presetBaseModes[slot], slot + 1);
        }
        // The first three version strings are the same for every model; XV-Q50 adds three more,
        // while the others report their region instead.
        ASSERT_GE(l.transmitterVersions.size(), 3);
        EXPECT_EQ(l.transmitterVersions.mid(0, 3), (QStringList{"607", "100", "200"}));
        if (e.model == Model::xvq50) {
            EXPECT_EQ(l.transmitterVersions.mid(3), (QStringList{"00010203", "300", "0A:1B:2C:3D:4E:5F"}));
        } else {
            EXPECT_EQ(l.region, e.region);
        }
        // Only the Morvith edition gets colours. The expected values are the settings' 0..100
        // components scaled by 2.55 and rounded: 50 gives 127.5, expected as 128, and 20 gives 51.
        if (e.region == Region::morvith) {
            ASSERT_TRUE(l.primaryColors);
            EXPECT_EQ(l.primaryColors->first, ArgbColor::fromRgb(255, 128, 3));
            EXPECT_EQ(l.primaryColors->second, ArgbColor::fromRgb(0, 51, 255));
        } else {
            EXPECT_FALSE(l.primaryColors);
        }
        EXPECT_EQ(l.named(QStringLiteral("onGetNeckspeakerVersionResponseReceived")),
                  QStringList{QStringLiteral(
                                  "onGetNeckspeakerVersionResponseReceived %1 transmitter 110 220 33000001 0")
                                  .arg(link->uuid())});
        // The history holds just this edition's tag, because each bench starts empty.
        EXPECT_EQ(bench.settings->getStringList(QStringLiteral("connected_model_history_v1")),
                  QStringList{QString::fromLatin1(e.tag)});
    }
}

TEST(InitialChain, WithoutANeckSpeakerStopsAfterTheVersionAndResumesWhenOneConnects) {
    ChainBench bench;
    auto tx = plugDistinctTransmitter(bench, kEditions[1]);
    // With status 0 the chain stops right after the version request 0x10 and the link stays
    // uninitialized.
    tx->neckspeakerStatus = 0x00;
    bench.start();
    bench.run(300ms);
    const std::vector<int> stopped{0x01, 0x20, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x48, 0x48, 0x48, 0x10};
    EXPECT_EQ(ChainBench::commands(*tx), stopped);
    const auto link = onlyLink();
    ASSERT_TRUE(link);
    EXPECT_FALSE(link->initialized());
    EXPECT_FALSE(link->neckspeakerConnected());
    // Ten more seconds add no command: nothing is polled while no neck speaker is connected.
    bench.run(10s);
    EXPECT_EQ(ChainBench::commands(*tx).size(), stopped.size())
        << "nothing more is asked while none is there";

    // A connection restarts the chain without its first command, running from 0x20 through 0x12.
    // The common edition adds no 0x68.
    tx->connectNeckspeakers(0x81);
    bench.run(300ms);
    std::vector<int> resumed = stopped;
    for (int c : {0x20, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x48, 0x48, 0x48, 0x10, 0x12})
        resumed.push_back(c);
    EXPECT_EQ(ChainBench::commands(*tx), resumed);
    EXPECT_TRUE(link->initialized());
    ASSERT_TRUE(bench.listener.lastRecord);
    // After this late start the state is ready rather than the connected seen in a full run. The
    // first neck speaker is reported connected but not main.
    EXPECT_EQ(bench.listener.lastRecord->transmitterConnectionState(), ZebConnectionState::ready);
    EXPECT_TRUE(bench.listener.lastRecord->firstNeckspeakerConnected());
    EXPECT_FALSE(bench.listener.lastRecord->isFirstNeckspeakerMain());
    EXPECT_EQ(bench.listener.named(QStringLiteral("onNotifyReceiverConnectReceived")),
              QStringList{QStringLiteral("onNotifyReceiverConnectReceived %1 1 0 0").arg(link->uuid())});
}

TEST(InitialChain, ATransmitterStillStartingUpIsAskedItsVersionAgainUpToThreeTimes) {
    struct Case {
        int startingUpReplies;
        int versionRequests;
        const char* reported;
    };
    // Each starting-up reply costs one more version request, up to three retries. With five such
    // replies the chain stops after four requests and reports "000" as the version.
    const Case cases[] = {{0, 1, "100"}, {1, 2, "100"}, {3, 4, "100"}, {5, 4, "000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startingUpReplies);
        ChainBench bench;
        auto tx = plugDistinctTransmitter(bench, kEditions[0]);
        tx->startingUpVersionReplies = c.startingUpReplies;
        bench.start();
        bench.run(3s);
        const auto commands = ChainBench::commands(*tx);
        EXPECT_EQ(std::count(commands.begin(), commands.end(), 0x10), c.versionRequests);
        EXPECT_EQ(commands.back(), 0x12) << "the chain goes on once a version is accepted";
        ASSERT_EQ(bench.listener.transmitterVersions.size(), 3);
        EXPECT_EQ(bench.listener.transmitterVersions[1], QString::fromLatin1(c.reported));
        // However many retries there were, listeners hear of the transmitter version only once.
        EXPECT_EQ(bench.listener.named(QStringLiteral("onGetTransmitterVersionResponseReceived")).size(), 1);
    }
}

// XV-Q50 sends its version request 0x14 once even when told it is starting up. It reports "000"
// among its six version strings and still finishes initializing.
TEST(InitialChain, ASecondGenerationTransmitterStillStartingUpIsNotAskedAgain) {
    ChainBench bench;
    auto tx = plugDistinctTransmitter(bench, kEditions[4]);
    tx->startingUpVersionReplies = 1;
    bench.start();
    bench.run(3s);
    const auto commands = ChainBench::commands(*tx);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 0x14), 1);
    ASSERT_EQ(bench.listener.transmitterVersions.size(), 6);
    EXPECT_EQ(bench.listener.transmitterVersions[1], QStringLiteral("000"));
    EXPECT_TRUE(onlyLink()->initialized());
}

TEST(InitialChain, VersionRetriesComeHalfASecondApartInTheLifeOfTheLink) {
    ChainBench bench;
    auto tx = plugDistinctTransmitter(bench, kEditions[0]);
    tx->startingUpVersionReplies = 2;
    auto versionRequests = [&] {
        const auto commands = ChainBench::commands(*tx);
        return std::count(commands.begin(), commands.end(), 0x10);
    };
    tavrionManager().start();
    while (versionRequests() == 0 && bench.clock.now() < 1s) bench.run(1ms);
    // The reply comes a millisecond after the request; the next request half a second after it.
    bench.run(499ms);
    EXPECT_EQ(versionRequests(), 1);
    // The retry is due 501 ms after the request (1 ms to the reply plus 500 ms), so it lands
    // between the 499 ms and 502 ms checks.
    bench.run(3ms);
    EXPECT_EQ(versionRequests(), 2);
    bench.run(499ms);
    EXPECT_EQ(versionRequests(), 2);
    bench.run(3ms);
    EXPECT_EQ(versionRequests(), 3);
    bench.run(100ms);
    EXPECT_TRUE(onlyLink()->initialized());
    EXPECT_EQ(onlyLink()->versionRetryCount(), 2);
}
