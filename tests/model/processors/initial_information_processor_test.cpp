/*
 * Checks how InitialInformationProcessor decodes a transmitter's initial-information report into a
 * TavrionModel. report() builds a 64-byte report of a given payload length with chosen bytes,
 * ordinary() supplies a full set of values, and with() overrides a few of them. ProcessorBench
 * plugs an emulated transmitter, opens a link and decodes frames with the length effectiveLength
 * gives. The tests cover neutral values for fields beyond a short frame, no reads from stale
 * bytes, byte-to-field cases, model names and custom equalizers, the battery latch, the connection
 * map, and a run over the whole link with older firmware.
 */
#include "model/processors/initial_information_processor.h"
#include "chain_bench.h"
#include "model/drivers/tavrion_device.h"

#include <gtest/gtest.h>

#include <map>

using namespace std::chrono_literals;

namespace {

// A 64-byte initial-information report of payload length `length` with the given report bytes set; the
// checksum byte after the payload is 0xEE and every byte beyond the frame holds `stale`.
QByteArray report(int length, const std::map<int, int>& bytes, std::uint8_t stale = 0) {
    // Every byte starts as `stale`, so anything past the frame holds a leftover value a decoder
    // must not read.
    QByteArray r(64, static_cast<char>(stale));
    r[0] = 0x01;
    r[1] = 0x00;
    r[2] = static_cast<char>(length);
    r[3] = 0x21;
    // The payload is zeroed, so bytes that are not set read as zero rather than as stale.
    for (int i = 4; i < length + 4; ++i) r[i] = 0;
    for (const auto& [index, value] : bytes)
        if (index < length + 4) r[index] = static_cast<char>(value);
    // The checksum sits right after the payload: length 31 puts it at byte 35, length 38 at byte
    // 42.
    r[length + 4] = static_cast<char>(0xEE);
    return r;
}

// A full frame of a current transmitter with ordinary values.
std::map<int, int> ordinary() {
    std::map<int, int> b{{4, 20}, {10, 5},    {12, 0x01}, {13, 80}, {14, 0xFF}, {15, 0x0F},
                         {25, 1}, {28, 1},    {29, 1},    {30, 4},  {31, 5},    {32, 6},
                         {33, 1}, {34, 0x03}, {38, 1},    {39, 5},  {40, 0x1E}, {41, 2}};
    // Bytes 16 to 24 hold 0 to 8, and the loop below puts 9 to 11 in bytes 35 to 37.
    for (int i = 0; i < 9; ++i) b[16 + i] = i;
    for (int i = 0; i < 3; ++i) b[35 + i] = 9 + i;
    return b;
}

std::map<int, int> with(std::map<int, int> base, const std::map<int, int>& changes) {
    // base is taken by value, so the caller's map is left as it was.
    for (const auto& [k, v] : changes) base[k] = v;
    return base;
}

struct ProcessorBench : ChainBench {
    std::shared_ptr<EmulatedDevice> tx;
    std::shared_ptr<TavrionDevice> device;

    explicit ProcessorBench(const QString& product = QStringLiteral("Corvana XV-Q50")) {
        // Names ending in Q50 get one product id and every other name another, which decides the
        // model the link reports.
        tx = emulator->plugTransmitter(product, QStringLiteral("SN1"),
                                       product.endsWith(QLatin1String("Q50")) ? 0x5A43 : 0x5A42);
        device = openLink(tx);
    }
    TavrionModel decode(const QByteArray& frame) {
        // The length comes from the processor's own effectiveLength, so the tests follow its
        // reading of the frame.
        return InitialInformationProcessor::process(*device, frame,
                                                    InitialInformationProcessor::effectiveLength(frame));
    }
};

}  // namespace

TEST(InitialInformation, ShortFramesReadTheSettingsTheyDoNotCarryAsNeutralValues) {
    ProcessorBench bench;
    // L = 24: the frame ends with its checksum at byte 28.
    const TavrionModel r = bench.decode(report(24, ordinary(), 0x77));
    EXPECT_EQ(r.selector(), Selector::usb);
    EXPECT_EQ(r.bluetoothMode(), BluetoothMode::communicationQuality);
    // The delays, CEC, LED, balance and power-on sound lie beyond this frame and read as zero or
    // false, not as the 0x77 stale bytes.
    EXPECT_EQ(r.usbAudioDelay(), 0);
    EXPECT_EQ(r.hdmiAudioDelay(), 0);
    EXPECT_EQ(r.tvAudioDelay(), 0);
    EXPECT_FALSE(r.cecOnOff());
    // The operation sound level beyond the frame reads as 4, not 0.
    EXPECT_EQ(r.opSoundLevel(), 4);
    EXPECT_EQ(r.ledIndex(), 0);
    EXPECT_EQ(r.volumeBalance(), 0);
    EXPECT_FALSE(r.powerOnSound());
    EXPECT_EQ(r.currentAudioChannel(), AudioChannel::unknown);
    EXPECT_EQ(r.volume(), 20) << "what the frame carries is still read";
    EXPECT_TRUE(r.virtualSurround());

    // L = 30 from a second-generation transmitter: nine modes in order, surround on.
    const TavrionModel q = bench.decode(report(30, ordinary(), 0x77));
    EXPECT_EQ(q.soundModeOrder(), (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(q.bluetoothMode(), BluetoothMode::communicationQuality);
    EXPECT_EQ(q.usbAudioDelay(), 0);
    EXPECT_FALSE(q.cecOnOff());
    EXPECT_EQ(q.chatSelectorSetting(), ChatSelector::usbChat);
    EXPECT_EQ(q.selector(), Selector::hdmi) << "byte 28 is inside this frame";
}

TEST(InitialInformation, NothingIsReadFromStaleBytesBeyondAShortFrame) {
    ProcessorBench bench;
    // L = 31: the frame ends at byte 35; bytes 38 and 39 of the report are left over from earlier.
    const TavrionModel r = bench.decode(report(31, ordinary(), 0x07));
    // Bytes 38 and 39 hold 1 and 5 in ordinary(), but beyond this frame they must not be read.
    EXPECT_FALSE(r.powerOnSound());
    EXPECT_EQ(r.volumeBalance(), 0);
    EXPECT_EQ(r.soundModeOrder().mid(9), (QList<qint64>{9, 10, 11}));
    // The same frame in a report that holds nothing beyond it reads alike.
    const TavrionModel clean = bench.decode(report(31, ordinary(), 0x00));
    EXPECT_EQ(clean.volumeBalance(), r.volumeBalance());
    EXPECT_EQ(clean.powerOnSound(), r.powerOnSound());
}

TEST(InitialInformation, EachByteDecodesIntoItsRecordField) {
    struct Case {
        const char* name;
        std::map<int, int> changes;
        std::function<QString(const TavrionModel&)> read;
        const char* expected;
    };
    // Wraps each lambda in one std::function type, so all cases fit in a single array.
    auto text = [](auto f) { return std::function<QString(const TavrionModel&)>(f); };
    const auto powerOff = text([](const TavrionModel& r) {
        return QStringLiteral("%1 %2").arg(r.autoOff()).arg(r.autoOffDuration());
    });
    const auto neckSpeakers = text([](const TavrionModel& r) {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(r.neckspeakerConnected())
            .arg(r.firstNeckspeakerConnected())
            .arg(r.secondNeckspeakerConnected())
            .arg(r.isFirstNeckspeakerMain())
            .arg(r.numConnectedNeckSpeakers());
    });
    // Pairs of cases mark the edges the decoder keeps. Balance 11 reads as 0 while 10 stays 10.
    // Level 0x23 gives 3 and 0x15 gives 4. Selector 9 reads as usb.
    const Case cases[] = {
        {"power-off 30", {{10, 30}}, powerOff, "1 20"},
        {"power-off 0", {{10, 0}}, powerOff, "0 0"},
        {"both neck speakers, second main", {{12, 0x83}}, neckSpeakers, "1 1 1 0 2"},
        {"no neck speaker", {{12, 0x00}}, neckSpeakers, "0 0 0 1 0"},
        {"balance 11",
         {{39, 11}},
         text([](const TavrionModel& r) { return QString::number(r.volumeBalance()); }),
         "0"},
        {"balance 10",
         {{39, 10}},
         text([](const TavrionModel& r) { return QString::number(r.volumeBalance()); }),
         "10"},
        {"level 0x23",
         {{41, 0x23}},
         text([](const TavrionModel& r) { return QString::number(r.opSoundLevel()); }),
         "3"},
        {"level 0x15",
         {{41, 0x15}},
         text([](const TavrionModel& r) { return QString::number(r.opSoundLevel()); }),
         "4"},
        {"channel, auto-connect and lamp set",
         {{40, 0x1E}},
         text([](const TavrionModel& r) {
             return QStringLiteral("%1 %2 %3")
                 .arg(enumName(r.currentAudioChannel()))
                 .arg(r.btAutoConnect())
                 .arg(r.ledIndex());
         }),
         "multi 1 3"},
        {"selector 3, chat bits 0x02",
         {{28, 3}, {34, 0x02}},
         text([](const TavrionModel& r) {
             return QStringLiteral("%1 %2 %3")
                 .arg(enumName(r.selector()), enumName(r.chatSelectorSetting()),
                      enumName(r.currentChatSelector()));
         }),
         "bluetooth usbChat bluetooth"},
        {"selector 9", {{28, 9}}, text([](const TavrionModel& r) { return enumName(r.selector()); }), "usb"},
        {"twelve enable bits in mode order",
         {{14, 0x41}, {15, 0x08}},
         text([](const TavrionModel& r) {
             QString bits;
             // Lists the enable flags in sound-mode order. With 0x41 in byte 14 and 0x08 in byte
             // 15, the expected string is 100000000101.
             for (bool b : r.soundModeEnable()) bits += b ? '1' : '0';
             return bits;
         }),
         "100000000101"},
        {"mode number without a preset",
         {{6, 99}},
         text([](const TavrionModel& r) { return QString::number(r.soundMode()->modeNo()); }),
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bench for each case, so the link's battery latch and registered models do not
        // carry over.
        ProcessorBench bench;
        EXPECT_EQ(c.read(bench.decode(report(38, with(ordinary(), c.changes)))),
                  QString::fromLatin1(c.expected));
    }
}

TEST(InitialInformation, ModelNameAndCustomEqualizersFollowTheProductAndTheStoredSet) {
    struct Case {
        const char* product;
        Model model;
        const char* name;
        int enableCount;
    };
    const Case cases[] = {{"Corvana XV-Q20", Model::xvq20, "XV-Q20(USB)", 9},
                          {"Corvana XV-Q20S", Model::xvq20s, "XV-Q20S(USB)", 9},
                          {"Corvana XV-Q50", Model::xvq50, "XV-Q50(USB)", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.product);
        ProcessorBench bench(QString::fromLatin1(c.product));
        // With nothing registered for SN1, the name is built from the model with "(USB)" and three
        // default custom equalizers are made.
        const TavrionModel r = bench.decode(report(38, ordinary()));
        EXPECT_EQ(bench.device->model(), c.model);
        EXPECT_EQ(r.model(), c.model);
        EXPECT_EQ(r.name(), QString::fromLatin1(c.name));
        EXPECT_EQ(r.soundModeEnable().size(), c.enableCount);
        EXPECT_EQ(r.soundModeOrder().size(), c.enableCount);
        ASSERT_EQ(r.customEq().size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.customEq()[i]->name(), QStringLiteral("Custom%1").arg(i + 1));
            EXPECT_EQ(r.customEq()[i]->eqValues(), QList<double>(24, 12.0));
            ASSERT_TRUE(r.customEq()[i]->baseSoundMode());
            EXPECT_EQ(r.customEq()[i]->baseSoundMode()->modeNo(), 0);
            EXPECT_FALSE(r.customEq()[i]->registeredFromModel());
        }
        EXPECT_EQ(r.communicationType(), CommunicationType::usb);
        EXPECT_EQ(r.subUuid(), QString());
    }

    // A registered set keeps its name, edition, versions and equalizers.
    ProcessorBench bench;
    const auto eq = std::make_shared<const CustomEq>(QStringLiteral("Mine"), QList<double>(24, 3.0), nullptr);
    // A set registered under the link's uuid with its bus-reset flag set; decoding keeps its name,
    // region, version and equalizers but clears that flag.
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("SN1"),
                                                     .name = QStringLiteral("Desk"),
                                                     .region = Region::cindral,
                                                     .customEq = {eq, eq, eq},
                                                     .txNxpVersion = QStringLiteral("9.9"),
                                                     .underUsbBusReset = true}),
                                       true);
    const TavrionModel r = bench.decode(report(38, ordinary()));
    EXPECT_EQ(r.name(), QStringLiteral("Desk"));
    EXPECT_EQ(r.region(), Region::cindral);
    EXPECT_EQ(r.txNxpVersion(), QStringLiteral("9.9"));
    EXPECT_EQ(r.customEq().first(), eq);
    EXPECT_FALSE(r.underUsbBusReset());
}

TEST(InitialInformation, TheBatteryGoesThroughTheLatchAndAZeroReadingLeavesItAlone) {
    ProcessorBench bench;
    // A zero reading gives level 0 in the record and leaves the battery manager at -1.
    EXPECT_EQ(bench.decode(report(38, with(ordinary(), {{13, 0}}))).batteryLevel(), 0);
    EXPECT_EQ(bench.device->batteryManager().level(), -1);
    EXPECT_EQ(bench.decode(report(38, with(ordinary(), {{13, 3}}))).batteryLevel(), 5);
    // Once a non-zero reading is latched, a higher one does not change the level.
    EXPECT_EQ(bench.decode(report(38, with(ordinary(), {{13, 90}}))).batteryLevel(), 5) << "latched";
}

TEST(InitialInformation, TheConnectionMapCountsTheNeckSpeakersOfByteTwelve) {
    // 0x82 gives one neck speaker, only the second, which is not main, and the raw bits are kept.
    const QVariantMap map = InitialInformationProcessor::parseClientConnectionInfo(0x82);
    EXPECT_EQ(map.value(QStringLiteral("numConnectedNeckSpeakers")).toInt(), 1);
    EXPECT_FALSE(map.value(QStringLiteral("firstNeckSpeaker")).toBool());
    EXPECT_TRUE(map.value(QStringLiteral("secondNeckSpeaker")).toBool());
    EXPECT_FALSE(map.value(QStringLiteral("isFirstNeckSpeakerMain")).toBool());
    EXPECT_EQ(map.value(QStringLiteral("clientConnectionBits")).toInt(), 0x82);
}

TEST(InitialInformation, OlderFirmwareThroughTheWholeLinkGivesAConnectedThenReadySet) {
    ChainBench bench;
    auto tx = bench.emulator->plugTransmitter();
    // A frame of length 24, so the selector byte is outside it and the record reads usb even
    // though the emulator holds 2.
    tx->initialInformationLength = 24;
    tx->settings.selector = 2;
    tx->settings.volume = 31;
    auto device = bench.openLink(tx);
    (void)device->authenticationRequest();
    bench.run(300ms);
    ASSERT_TRUE(bench.listener.lastRecord);
    EXPECT_EQ(bench.listener.lastRecord->volume(), 31);
    EXPECT_EQ(bench.listener.lastRecord->selector(), Selector::usb);
    // The automatic exchange leaves the set connected, and only the explicit request below moves
    // it to ready.
    EXPECT_EQ(bench.listener.lastRecord->transmitterConnectionState(), ZebConnectionState::connected);
    EXPECT_TRUE(device->initialized());
    device->getInitialInformationRequest();
    bench.run(10ms);
    EXPECT_EQ(bench.listener.lastRecord->transmitterConnectionState(), ZebConnectionState::ready);
}
