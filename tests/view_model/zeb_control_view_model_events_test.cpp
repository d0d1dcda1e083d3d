/*
 * Drives ZebControlViewModel in simulated time, either through an emulated USB bus or by calling
 * its event handlers directly. The tests cover how transmitter connections are checked and
 * announced, and how replies and status items update the record of the set that sent them. The
 * ConnectionCheck tests follow a transmitter from authentication to the check about three seconds
 * later, which applies the neck speaker reports held back until then, and across bus resets,
 * removals and replugs. The DeviceEvents tests pass uuids that often differ in letter case from
 * the registered ones, and check that only the matching record changes while the selected set
 * stays as it was. Each test builds its own ViewModelBench, and global providers (navigation,
 * loading, list manager) are set or read through their accessors.
 */
#include "model/managers/tavrion_list_manager.h"
#include "model/state/tavrion_status.h"
#include "model/utils/neck_speaker_led_colors.h"
#include "repositories/device_settings_repository.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/cindral_model_connected_notifier.h"
#include "view_model/device_list_refresh_notifier.h"
#include "view_model/except_q20_connected_notifier.h"
#include "view_model/force_display_checking_for_ready_notifier.h"
#include "view_model/loading_notifier.h"
#include "view_model/morvith_model_connected_notifier.h"
#include "view_model/navigation_notifier.h"
#include "view_model/self_diagnostic_capture_notifier.h"
#include "view_model/zeb_control_view_model.h"
#include "view_model_bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

// Message texts without the set name in front of them.
const QString kNotFound = QStringLiteral("Could not find the wireless neck speaker.");
const QString kNeckspeakerLost = QStringLiteral("The connection to the wireless neck speaker has been lost.");
const QString kTransmitterLost = QStringLiteral("The connection with the transmitter has been lost.");

}  // namespace

// A report that arrives one second after authentication is held back until the check. At 2.89 s
// nothing has been applied; by 3.09 s the check has run, the state depends on the case, and the
// not-found message appears when there is no neck speaker. Six seconds later every case is ready,
// with three custom slots, and the set list has been saved.
TEST(ConnectionCheck, TheSelectedSetIsShownTogetherThreeSecondsAfterAuthentication) {
    struct Case {
        const char* what;
        std::uint8_t neckspeakerStatus;        // what the initial information reports
        std::chrono::milliseconds replyDelay;  // slow replies keep the start-up chain from finishing in time
        // Neck speaker status sent through connectNeckspeakers one second after authentication, if
        // present.
        std::optional<std::uint8_t> reportAfterOneSecond;
        // Expected state right after the check; for example, with no neck speaker and slow
        // replies, the set is disconnected then, yet ready six seconds later.
        ZebConnectionState atCheck;
        bool firstAtCheck;
        bool secondAtCheck;
        bool notFoundShown;
        ZebConnectionState later;
    };
    const Case cases[] = {
        {"neck speakers on, chain finished", 0x01, 1ms, 0x03, ZebConnectionState::ready, true, true, false,
         ZebConnectionState::ready},
        {"no neck speaker, chain finished", 0x00, 1ms, std::nullopt, ZebConnectionState::ready, false, false,
         true, ZebConnectionState::ready},
        {"no neck speaker, chain not finished", 0x00, 600ms, std::nullopt, ZebConnectionState::disconnected,
         false, false, true, ZebConnectionState::ready},
        {"neck speaker reported, chain not finished", 0x01, 600ms, 0x01, ZebConnectionState::connected, true,
         false, false, ZebConnectionState::ready},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewModelBench bench;
        auto tx = bench.emulator->plugTransmitter();
        tx->neckspeakerStatus = c.neckspeakerStatus;
        tx->faults.replyDelay = c.replyDelay;
        bench.start();
        // Stops the test if authentication never happens, since the timings below are counted from
        // it.
        ASSERT_TRUE(bench.runUntilAuthenticated());
        const QString uuid = QStringLiteral("TX0001");
        // The first set ever seen is selected, and its uuid is stored as the selected device.
        EXPECT_EQ(bench.vm.state().uuid(), uuid) << "the first set ever is selected";
        EXPECT_EQ(DeviceSettingsRepository::instance().getSelectedDeviceUuid(), uuid);
        ASSERT_TRUE(bench.vm.connectionUnderChecking(uuid));

        bench.run(1000ms);
        if (c.reportAfterOneSecond) tx->connectNeckspeakers(*c.reportAfterOneSecond);
        // Together with the second before it, this reaches 2.89 s after authentication, just short
        // of the check.
        bench.run(1890ms);
        EXPECT_EQ(bench.record(uuid).transmitterConnectionState(), ZebConnectionState::connected)
            << "nothing is applied before the check";
        EXPECT_FALSE(bench.record(uuid).secondNeckspeakerConnected()) << "reports are held back";
        EXPECT_FALSE(bench.shown(kNotFound));

        // Now 3.09 s after authentication, just past the check.
        bench.run(200ms);
        const TavrionModel atCheck = bench.record(uuid);
        EXPECT_EQ(atCheck.transmitterConnectionState(), c.atCheck);
        EXPECT_EQ(atCheck.firstNeckspeakerConnected(), c.firstAtCheck);
        EXPECT_EQ(atCheck.secondNeckspeakerConnected(), c.secondAtCheck);
        EXPECT_EQ(atCheck.neckspeakerConnected(), c.firstAtCheck || c.secondAtCheck);
        EXPECT_EQ(bench.vm.state().transmitterConnectionState(), c.atCheck)
            << "the state is the selected set";
        EXPECT_EQ(bench.shown(kNotFound), c.notFoundShown);
        EXPECT_EQ(bench.vm.notConnectedSnackBarShown(), c.notFoundShown);
        EXPECT_FALSE(bench.vm.connectionUnderChecking(uuid));

        // Six more seconds, enough for even the slow-reply cases to finish their start-up.
        bench.run(6000ms);
        EXPECT_EQ(bench.record(uuid).transmitterConnectionState(), c.later);
        EXPECT_EQ(bench.record(uuid).customEq().size(), 3);
        EXPECT_FALSE(bench.secure->isEmpty()) << "the list of sets was saved";
    }
}

// A second set that is not selected gets no check and is ready within a second. Its connected
// message is shown, and its uuid is kept in the saved list. Losing its neck speaker shows the lost
// message but does not set notConnectedSnackBarShown.
TEST(ConnectionCheck, ASetThatIsNotSelectedIsReadyAtOnceAndReportsALostNeckSpeaker) {
    ViewModelBench bench;
    bench.emulator->plugTransmitter();
    bench.start();
    bench.run(3500ms);
    const QString first = QStringLiteral("TX0001");
    ASSERT_EQ(bench.record(first).transmitterConnectionState(), ZebConnectionState::ready);

    auto second = bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q50"), QStringLiteral("TX0002"));
    bench.run(1000ms);
    // Lower case on purpose: the record is found regardless of letter case.
    const QString other = QStringLiteral("tx0002");
    EXPECT_FALSE(bench.vm.connectionUnderChecking(other)) << "only the selected set is checked";
    EXPECT_EQ(bench.record(other).transmitterConnectionState(), ZebConnectionState::ready)
        << "the answer for the last custom slot makes it ready without waiting";
    EXPECT_EQ(bench.vm.state().uuid(), first);
    EXPECT_TRUE(bench.shown(QStringLiteral("connected"))) << "a set elsewhere says it is there";
    ASSERT_TRUE(bench.secure->entry(QStringLiteral("list")));
    EXPECT_TRUE(bench.secure->entry(QStringLiteral("list"))->contains(QStringLiteral("TX0002")))
        << "a newly registered set is kept for the next run";

    // After this report, the second set's record shows no neck speaker connected.
    second->connectNeckspeakers(0x00);
    bench.run(100ms);
    EXPECT_FALSE(bench.record(other).neckspeakerConnected());
    ASSERT_FALSE(bench.snackBars.shown.empty());
    EXPECT_TRUE(bench.snackBars.shown.back().content.text.contains(kNeckspeakerLost));
    EXPECT_FALSE(bench.vm.notConnectedSnackBarShown());
}

// A transmitter that leaves during an announced bus reset keeps its set ready and shows no lost
// message. When it returns, no new check starts, and the set's first answer clears the reset flag.
TEST(ConnectionCheck, ATransmitterThatComesBackFromABusResetIsReadyWithoutACheck) {
    ViewModelBench bench;
    auto tx = bench.emulator->plugTransmitter();
    bench.start();
    bench.run(3500ms);
    const QString uuid = QStringLiteral("TX0001");
    ASSERT_EQ(bench.record(uuid).transmitterConnectionState(), ZebConnectionState::ready);
    // Clears earlier messages so that only those shown from now on are checked.
    bench.snackBars.shown.clear();

    tx->announceUsbBusReset();
    bench.run(50ms);
    EXPECT_TRUE(bench.record(uuid).underUsbBusReset());
    tx->setPresent(false);
    bench.run(1100ms);
    EXPECT_EQ(bench.record(uuid).transmitterConnectionState(), ZebConnectionState::ready)
        << "leaving during a bus reset is not a disconnection";
    EXPECT_FALSE(bench.shown(kTransmitterLost));

    tx->setPresent(true);
    bench.run(1100ms);
    EXPECT_FALSE(bench.vm.connectionUnderChecking(uuid));
    EXPECT_EQ(bench.record(uuid).transmitterConnectionState(), ZebConnectionState::ready);
    bench.run(4000ms);
    EXPECT_EQ(bench.record(uuid).transmitterConnectionState(), ZebConnectionState::ready);
    EXPECT_FALSE(bench.record(uuid).underUsbBusReset()) << "the answering transmitter ends the reset";
    EXPECT_FALSE(bench.shown(kNotFound));
    EXPECT_FALSE(bench.shown(kTransmitterLost));
}

// Removing the transmitter is noticed within 1.1 s: the set becomes disconnected and its neck
// speakers are cleared.
TEST(ConnectionCheck, ALostTransmitterDisconnectsItsSetAndSaysSoOffTheControlSection) {
    ViewModelBench bench;
    auto tx = bench.emulator->plugTransmitter();
    bench.start();
    bench.run(3500ms);
    const QString uuid = QStringLiteral("TX0001");
    tx->setPresent(false);
    bench.run(1100ms);
    const TavrionModel record = bench.record(uuid);
    EXPECT_EQ(record.transmitterConnectionState(), ZebConnectionState::disconnected);
    EXPECT_FALSE(record.neckspeakerConnected());
    EXPECT_FALSE(bench.shown(kTransmitterLost)) << "the control section shows it already";
}

// Pulled and put back between two polls: the set shows disconnected until its new link has run the
// initial exchange, and from then on what the page shows is what the set holds.
TEST(ConnectionCheck, ATransmitterPutBackWithinOnePollIsDisconnectedUntilItsNewLinkIsUp) {
    ViewModelBench bench;
    // connect() returns one emulated transmitter per uuid given; there is only one here.
    auto tx = bench.connect({QStringLiteral("TX0001")}).front();
    const QString uuid = QStringLiteral("TX0001");
    ASSERT_EQ(bench.record(uuid).transmitterConnectionState(), ZebConnectionState::ready);
    // The link object before the replug, to show that a new one is made.
    const auto oldLink = bench.record(uuid).tavrionDevice();
    bench.run(400ms);

    // Pulled and put back at once, inside a single poll interval.
    tx->replug();
    bench.run(5ms);
    EXPECT_EQ(bench.record(uuid).transmitterConnectionState(), ZebConnectionState::disconnected);
    // An edit while the set is away does not reach it, and must not stay on the page once it is back.
    bench.vm.updateVolume(3, true);
    bench.run(1000ms);  // the next poll finds the transmitter new
    // A second authentication request means the transmitter was treated as a new connection.
    EXPECT_EQ(tx->requestCount(EnmCommand::authenticationRequest), 2);
    bench.run(3500ms);  // the new initial exchange and its connection check
    TavrionModel record = bench.record(uuid);
    EXPECT_EQ(record.transmitterConnectionState(), ZebConnectionState::ready);
    EXPECT_NE(record.tavrionDevice(), oldLink);
    EXPECT_EQ(tx->requestCount(EnmCommand::getInitialInformationRequest), 2);
    EXPECT_EQ(record.volume(), tx->settings.volume) << "the page shows what the set holds";
    // Proves that the volume of 3 set while the transmitter was away was never written to it.
    EXPECT_NE(tx->settings.volume, 3);

    // Sound mode number 3, taken from the set's own list of modes.
    bench.vm.updateSoundMode(record.getSoundMode(3), true);
    bench.run(50ms);
    EXPECT_EQ(tx->settings.soundMode, 3) << "an edit after the replug reaches the set";
    EXPECT_EQ(bench.record(uuid).soundMode()->modeNo(), 3);
    // No malformed frames reached the transmitter, and the log has no write failure.
    EXPECT_TRUE(tx->frameErrors().isEmpty()) << tx->frameErrors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(bench.log.contains(QStringLiteral("write failed")));
}

// Events for uuid B, which is not registered, add no record and do not change the device-list
// refresh counter.
TEST(DeviceEvents, EventsOfAnUnknownSetChangeNothing) {
    ViewModelBench bench;
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A")}), true);
    const int before = deviceListRefreshProvider().state();
    bench.vm.onNotifyVolumeReceived(QStringLiteral("B"), 9);
    bench.vm.onNotifyReceiverConnectReceived(QStringLiteral("B"), true, false, true);
    bench.vm.onDisconnected(ZebDeviceType::transmitter, QStringLiteral("B"));
    EXPECT_EQ(tavrionListManager().list().size(), 1);
    EXPECT_EQ(deviceListRefreshProvider().state(), before);
}

// Each status item sent for "b" changes the matching field of record B, while the selected set A
// stays selected. The last item leaves the operation sound level at its default.
TEST(DeviceEvents, StatusItemsReachTheReportingSet) {
    ViewModelBench bench;
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A")}), true);
    const SoundModePtr flat = SoundMode::preset(QStringLiteral("Movie"), QList<int>(24, 12), 1);
    const QList<CustomEqPtr> customSlots{
        std::make_shared<const CustomEq>(QStringLiteral("C1"), QList<double>(24, 12.0), flat),
        std::make_shared<const CustomEq>(QStringLiteral("C2"), QList<double>(24, 12.0), flat),
        std::make_shared<const CustomEq>(QStringLiteral("C3"), QList<double>(24, 12.0), flat)};
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("B"),
                                                     .model = Model::xvq50,
                                                     .virtualSurround = false,
                                                     .customEq = customSlots}),
                                       true);
    // Slot 2 with its first band at 7; enable bits all clear and mode 8 first in the order.
    QByteArray slotTwo(26, char(12));
    // Byte 0 names the slot; slot 2 is the second of three, so the check below reads
    // customEq()[1].
    slotTwo[0] = 2;
    slotTwo[1] = 7;
    slotTwo[25] = 1;
    QByteArray detail(14, '\0');
    detail[2] = 8;
    // A is selected so that B receives its updates as a set that is not selected.
    bench.vm.selectTavrion(QStringLiteral("A"));
    struct Case {
        const char* what;
        std::shared_ptr<const TavrionStatus> item;
        std::function<bool(const TavrionModel&)> applied;
    };
    const Case cases[] = {
        {"surround", std::make_shared<TavrionStatusVirtualSurround>(1),
         [](auto& r) { return r.virtualSurround(); }},
        {"auto off", std::make_shared<TavrionStatusAutoOff>(12),
         [](auto& r) { return r.autoOffDuration() == 12; }},
        {"usb delay", std::make_shared<TavrionStatusAudioDelayUsb>(30),
         [](auto& r) { return r.usbAudioDelay() == 30; }},
        {"bluetooth mode", std::make_shared<TavrionStatusBluetoothMode>(BluetoothMode::communicationQuality),
         [](auto& r) { return r.bluetoothMode() == BluetoothMode::communicationQuality; }},
        {"hdmi control", std::make_shared<TavrionStatusHdmiControl>(0),
         [](auto& r) { return !r.cecOnOff(); }},
        {"audio channel", std::make_shared<TavrionStatusAudioChannel>(AudioChannel::multi),
         [](auto& r) { return r.currentAudioChannel() == AudioChannel::multi; }},
        {"lamp index", std::make_shared<TavrionStatusPrimaryColorIndex>(2),
         [](auto& r) { return r.ledIndex() == 2; }},
        {"lighting", std::make_shared<TavrionStatusLighting>(0), [](auto& r) { return !r.lighting(); }},
        {"power-on sound", std::make_shared<TavrionStatusPoweronSpeakSelname>(1),
         [](auto& r) { return r.powerOnSound(); }},
        {"hdmi delay", std::make_shared<TavrionStatusAudioDelayHdmi>(70),
         [](auto& r) { return r.hdmiAudioDelay() == 70; }},
        {"tv delay", std::make_shared<TavrionStatusAudioDelayTv>(90),
         [](auto& r) { return r.tvAudioDelay() == 90; }},
        {"chat input", std::make_shared<TavrionStatusChatSelector>(ChatSelector::bluetooth),
         [](auto& r) { return r.chatSelectorSetting() == ChatSelector::bluetooth; }},
        {"bluetooth reconnection", std::make_shared<TavrionStatusBtAutoConnect>(0),
         [](auto& r) { return !r.btAutoConnect(); }},
        {"custom slot 2", std::make_shared<TavrionStatusSoundCustom>(slotTwo, 2),
         [](auto& r) { return r.customEq().size() == 3 && r.customEq()[1]->eqValues()[0] == 7; }},
        {"modes and order", std::make_shared<TavrionStatusSoundModeDetail>(detail),
         [](auto& r) {
             // The enable list must not be empty, with its first entry false, and the order must
             // start with mode 8.
             return !r.soundModeEnable().isEmpty() && !r.soundModeEnable()[0] &&
                    r.soundModeOrder().value(0) == 8;
         }},
        {"operation sound is not applied here", std::make_shared<TavrionStatusOPSoundLevel>(1),
         [](auto& r) { return r.opSoundLevel() == TavrionModel().opSoundLevel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bench.vm.onNotifyStatus(QStringLiteral("b"), c.item);
        EXPECT_TRUE(c.applied(bench.record(QStringLiteral("B"))));
        EXPECT_EQ(bench.vm.state().uuid(), QStringLiteral("A")) << "the selected set stays as it was";
    }
}

// _findNearestLevel returns the level whose table colour is closest; an exact table colour gives
// back its own level, and a tie between levels 1 and 2 gives 1.
TEST(DeviceEvents, TheNearestLampLevelWinsAndTheLowerOnATie) {
    const Model model = Model::xvq20s;
    const Region region = Region::morvith;
    for (int level = 0; level < NeckSpeakerLedColors::levelCount; ++level) {
        SCOPED_TRACE(level);
        for (Side side : {Side::left, Side::right})
            EXPECT_EQ(
                ZebControlViewModel::_findNearestLevel(
                    NeckSpeakerLedColors::getColor(1, level, side, model, region), 1, side, model, region),
                level);
    }
    // A colour halfway between levels 1 and 2 (walking channel by channel from 1 towards 2) is as far
    // from either; it is built for every table where such a point exists and no other level is nearer.
    const auto distance = [](const ArgbColor& x, const ArgbColor& y) {
        return std::abs(x.red() - y.red()) + std::abs(x.green() - y.green()) + std::abs(x.blue() - y.blue());
    };
    const std::pair<Model, Region> tables[] = {{Model::xvq20, Region::common},
                                               {Model::xvq50, Region::common},
                                               {Model::xvq20s, Region::morvith},
                                               {Model::xvq20s, Region::cindral}};
    int ties = 0;
    for (const auto& [tableModel, tableRegion] : tables) {
        for (int lamp = 0; lamp < NeckSpeakerLedColors::lampIndexCount; ++lamp) {
            for (Side side : {Side::left, Side::right}) {
                // Structured bindings are captured through copies: not every compiler takes them directly.
                const auto color = [lamp, side, model = tableModel, region = tableRegion](int level) {
                    return NeckSpeakerLedColors::getColor(lamp, level, side, model, region);
                };
                const ArgbColor one = color(1);
                const ArgbColor two = color(2);
                const int apart = distance(one, two);
                // A midpoint in whole channel steps exists only for an even, non-zero distance.
                if (apart == 0 || apart % 2 != 0) continue;
                int channels[3] = {one.red(), one.green(), one.blue()};
                const int targets[3] = {two.red(), two.green(), two.blue()};
                // Moves half the distance from level 1 towards level 2, channel by channel; for
                // one = (10,0,0) and two = (14,2,0), apart is 6, walk is 3, and red moves to 13,
                // giving (13,0,0), which is 3 away from each.
                int walk = apart / 2;
                for (int i = 0; i < 3 && walk > 0; ++i) {
                    const int step = std::min(walk, std::abs(targets[i] - channels[i]));
                    channels[i] += targets[i] > channels[i] ? step : -step;
                    walk -= step;
                }
                const ArgbColor middle = ArgbColor::fromRgb(channels[0], channels[1], channels[2]);
                // Skips the midpoint when level 0, 3 or 4 is at least as close, since the answer
                // would then not be decided between 1 and 2 alone.
                if (distance(middle, color(0)) <= apart / 2 || distance(middle, color(3)) <= apart / 2 ||
                    distance(middle, color(4)) <= apart / 2)
                    continue;
                // Confirms that the walk really produced a tie.
                ASSERT_EQ(distance(middle, one), distance(middle, two));
                SCOPED_TRACE(lamp);
                EXPECT_EQ(ZebControlViewModel::_findNearestLevel(middle, lamp, side, tableModel, tableRegion),
                          1);
                ++ties;
            }
        }
    }
    // Fails if no table had a usable tie, since the tie rule would then go untested.
    EXPECT_GT(ties, 0) << "some table has an exact tie to try";
}

// Levels are worked out from the answering set's own colour table (XV-Q20S, Morvith), not from the
// selected set's. The row stored is the set's ledIndex, here 1.
TEST(DeviceEvents, ALampColourAnswerStoresTheLevelsOfTheAnsweringSetsTable) {
    ViewModelBench bench;
    // The selected set has the common table; the answering one the Morvith edition's.
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A"), .model = Model::xvq50}),
                                       true);
    tavrionListManager().registerModel(
        TavrionModel(
            {.uuid = QStringLiteral("MV"), .model = Model::xvq20s, .region = Region::morvith, .ledIndex = 1}),
        true);
    // Index 0 is A, so the answer comes from a set that is not selected.
    tavrionListManager().setSelectedIndex(0);
    const ArgbColor left = NeckSpeakerLedColors::getColor(1, 3, Side::left, Model::xvq20s, Region::morvith);
    const ArgbColor right = NeckSpeakerLedColors::getColor(1, 1, Side::right, Model::xvq20s, Region::morvith);
    bench.vm.onGetPrimaryColorResponseReceived(QStringLiteral("MV"), left, right);
    const TavrionModel record = bench.record(QStringLiteral("MV"));
    EXPECT_EQ(record.leftPrimaryColor(), left);
    EXPECT_EQ(record.rightPrimaryColor(), right);
    EXPECT_EQ(record.primaryColorSettings()[1][0], 3);
    EXPECT_EQ(record.primaryColorSettings()[1][1], 1);
}

// Every end reason turns loading off and reaches the capture holder. Only reasons other than
// success are logged, with the uuid and the 3-byte size of "abc".
TEST(DeviceEvents, TheEndOfADeviceLogCaptureReachesTheCaptureHolderAndTheLog) {
    struct Case {
        MemoryDiagnosticEndReason reason;
        const char* logged;
    };
    const Case cases[] = {
        {MemoryDiagnosticEndReason::success, nullptr},
        {MemoryDiagnosticEndReason::canceled, "Memory diagnostic finished: cancelled (uuid=TX9, size=3)"},
        {MemoryDiagnosticEndReason::memoryLimit,
         "Memory diagnostic finished: memoryLimit (uuid=TX9, size=3)"},
        {MemoryDiagnosticEndReason::deviceError,
         "Memory diagnostic finished: deviceError (uuid=TX9, size=3)"},
        {MemoryDiagnosticEndReason::disconnected,
         "Memory diagnostic finished: disconnected (uuid=TX9, size=3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.reason).toStdString());
        ViewModelBench bench;
        loadingProvider().update(true);
        bench.vm.onMemoryDiagnosticFinished(QStringLiteral("TX9"), c.reason, QByteArrayLiteral("abc"));
        EXPECT_FALSE(loadingProvider().state());
        EXPECT_EQ(selfDiagnosticCaptureProvider().state().endReason, c.reason);
        EXPECT_EQ(bench.log.contains("Memory diagnostic finished"), c.logged != nullptr);
        if (c.logged) {
            EXPECT_TRUE(bench.log.contains(c.logged));
        }
    }
}

// Starting a capture turns loading on. A second start while it runs shows the busy message. Within
// three seconds the capture ends with success, and its bytes equal the 300 bytes the transmitter
// holds.
TEST(DeviceEvents, ACaptureStartedThroughTheViewModelRunsToItsEnd) {
    ViewModelBench bench;
    auto tx = bench.emulator->plugTransmitter();
    tx->deviceLog.bytes = QByteArray(300, 'L');
    bench.start();
    bench.run(3500ms);
    bench.vm.startMemoryDiagnostic();
    EXPECT_TRUE(loadingProvider().state());
    bench.vm.startMemoryDiagnostic();
    ASSERT_FALSE(bench.snackBars.shown.empty());
    EXPECT_EQ(bench.snackBars.shown.back().content.text,
              QStringLiteral("Cannot start diagnostic (another diagnostic is in progress)"));
    bench.run(3000ms);
    EXPECT_FALSE(loadingProvider().state());
    EXPECT_EQ(selfDiagnosticCaptureProvider().state().endReason, MemoryDiagnosticEndReason::success);
    EXPECT_EQ(selfDiagnosticCaptureProvider().state().rawBytes, tx->deviceLog.bytes);
}

// In the control section, the selected set's connecting and lost messages are not shown; in the
// settings section both are shown.
TEST(ConnectionMessages, MessagesAboutTheSelectedSetAreLeftToTheControlSection) {
    struct Case {
        const char* what;
        NavigationSection section;
        bool connectingShown;
        bool lostShown;
    };
    const Case cases[] = {
        {"control section", NavigationSection::control, false, false},
        {"settings section", NavigationSection::settings, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewModelBench bench;
        navigationProvider().setState(c.section);
        auto tx = bench.emulator->plugTransmitter();
        bench.start();
        bench.run(4000ms);
        EXPECT_EQ(bench.shown(QStringLiteral("connecting...")), c.connectingShown);
        tx->setPresent(false);
        bench.run(1100ms);
        EXPECT_EQ(bench.shown(kTransmitterLost), c.lostShown);
    }
}

// The connected message of TXB carries an action. Pressing it selects TXB at index 1 and switches
// navigation to the control section. The selected uuid reaches the settings store only after a
// further 1 ms.
TEST(ConnectionMessages, TheConnectedMessageOfAnotherSetSwitchesToIt) {
    ViewModelBench bench;
    bench.connect({QStringLiteral("TXA"), QStringLiteral("TXB")});
    ASSERT_EQ(bench.vm.state().uuid(), QStringLiteral("TXA"));
    std::optional<SnackBarAction> action;
    for (const auto& bar : bench.snackBars.shown)
        if (bar.content.action && bar.content.text.startsWith(bench.record(QStringLiteral("TXB")).name()))
            action = bar.content.action;
    ASSERT_TRUE(action) << "the other set's connection offers to switch to it";
    // Leaves the control section first, so the switch back to control is visible.
    navigationProvider().setState(NavigationSection::settings);
    action->onPressed();
    EXPECT_EQ(bench.vm.state().uuid(), QStringLiteral("TXB"));
    EXPECT_EQ(tavrionListManager().selectedIndex(), 1);
    EXPECT_EQ(navigationProvider().state(), NavigationSection::control);
    bench.run(1ms);
    EXPECT_EQ(DeviceSettingsRepository::instance().getSelectedDeviceUuid(), QStringLiteral("TXB"));
}

// A check is tied to the connection that started it. The transmitter leaves 0.5 s after
// authentication and is back a second later. When the first connection's check would have been
// due, it leaves the new connection's check running and shows nothing. The new check later ends,
// shows the not-found message and makes the set ready.
TEST(ConnectionCheck, ACheckBelongsToTheConnectionThatStartedIt) {
    ViewModelBench bench;
    auto tx = bench.emulator->plugTransmitter();
    tx->neckspeakerStatus = 0x00;
    bench.start();
    ASSERT_TRUE(bench.runUntilAuthenticated());
    const QString uuid = QStringLiteral("TX0001");
    bench.run(500ms);
    tx->setPresent(false);
    bench.run(1000ms);
    ASSERT_FALSE(bench.vm.connectionUnderChecking(uuid)) << "leaving ends the check";
    tx->setPresent(true);
    bench.run(1000ms);
    ASSERT_TRUE(bench.vm.connectionUnderChecking(uuid));

    // Now about 3.1 s after the first authentication, past the first connection's check time.
    bench.run(600ms);  // the first connection's check is due now
    EXPECT_TRUE(bench.vm.connectionUnderChecking(uuid))
        << "an earlier connection's check leaves the new one alone";
    EXPECT_FALSE(bench.shown(kNotFound));
    bench.run(3000ms);
    EXPECT_FALSE(bench.vm.connectionUnderChecking(uuid));
    EXPECT_TRUE(bench.shown(kNotFound));
    EXPECT_EQ(bench.record(uuid).transmitterConnectionState(), ZebConnectionState::ready);
}

// A version reply typed as a neck speaker changes nothing in the record. After the status item
// sent below, the name of the second slot is requested again. Custom equalizer bytes whose first
// byte names no slot change nothing.
TEST(DeviceEvents, RepliesAndStatusItemsAskTheReportingTransmitterOnlyWhatTheyMust) {
    ViewModelBench bench;
    auto tx = bench.emulator->plugTransmitter();
    bench.start();
    bench.run(4000ms);
    const QString uuid = QStringLiteral("TX0001");
    const TavrionModel before = bench.record(uuid);

    bench.vm.onGetNeckspeakerVersionResponseReceived(uuid, ZebDeviceType::neckspeaker, "999", "999",
                                                     "99999999", 0);
    EXPECT_EQ(bench.record(uuid), before) << "a neck speaker's own report changes nothing";

    const int names = tx->requestCount(EnmCommand::getPresetNameRequest);
    // After this status item, the transmitter must be asked for preset names again.
    tx->sendStatus(0x55, QByteArray(1, '\0'));
    bench.run(100ms);
    EXPECT_GT(tx->requestCount(EnmCommand::getPresetNameRequest), names);
    bool askedForSlotOne = false;
    for (const auto& request : tx->requests())
        if (request.command == commandId(EnmCommand::getPresetNameRequest) && request.payload.at(0) == 2)
            askedForSlotOne = true;
    EXPECT_TRUE(askedForSlotOne) << "the second slot's name is asked for again";

    bench.vm.updateCustomEqValueFrontRearAll(QByteArray(26, '\0'), uuid);
    EXPECT_EQ(bench.record(uuid).customEq(), bench.vm.state().customEq())
        << "bytes naming no slot change nothing";
}

// A version reply from an XV-Q20S sets its name from the reported region and raises the flag for
// that region. The "first model" case, an XV-Q20, keeps its name and raises no flag. A
// second-generation reply keeps the name and stores the version and Bluetooth address. Every model
// other than the XV-Q20 raises the non-Q20 flag.
TEST(DeviceEvents, ATransmitterVersionReportNamesTheEditionAndRaisesTheFlagsOfItsKind) {
    struct Case {
        const char* what;
        Model model;
        Region reported;
        bool secondGenerationReply;
        const char* name;
        bool morvith;
        bool cindral;
        bool otherModel;
    };
    const Case cases[] = {
        {"Morvith edition", Model::xvq20s, Region::morvith, false, "XV-Q20S-MV(USB)", true, false, true},
        {"Cindral edition", Model::xvq20s, Region::cindral, false, "XV-Q20S-CN(USB)", false, true, true},
        {"common edition", Model::xvq20s, Region::common, false, "XV-Q20S(USB)", false, false, true},
        {"first model", Model::xvq20, Region::morvith, false, "Before", false, false, false},
        {"second generation", Model::xvq50, Region::common, true, "Before", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewModelBench bench;
        // The record starts with the name "Before", so the cases that keep their name can be told
        // apart.
        tavrionListManager().registerModel(
            TavrionModel({.uuid = QStringLiteral("S"), .name = QStringLiteral("Before"), .model = c.model}),
            true);
        if (c.secondGenerationReply)
            bench.vm.onGetTransmitterVersionQ50ResponseReceived(QStringLiteral("s"), "215", "120", "310",
                                                                "20240101", "105", "aa:bb");
        else
            bench.vm.onGetTransmitterVersionResponseReceived(QStringLiteral("s"), "607", "100", "200",
                                                             c.reported);
        const TavrionModel record = bench.record(QStringLiteral("S"));
        EXPECT_EQ(record.name(), QString::fromLatin1(c.name));
        EXPECT_EQ(record.region(), c.reported);
        EXPECT_EQ(record.txNxpVersion(), QString::fromLatin1(c.secondGenerationReply ? "215" : "607"));
        EXPECT_EQ(record.txBluetoothAddress(), QString::fromLatin1(c.secondGenerationReply ? "aa:bb" : ""));
        EXPECT_EQ(morvithModelConnectedNotifier().state(), c.morvith);
        EXPECT_EQ(cindralModelConnectedNotifier().state(), c.cindral);
        EXPECT_EQ(exceptQ20ConnectedNotifier().state(), c.otherModel);
    }
}

// An unknown channel layout is not logged or tracked. A two-channel layout marks B's HDMI input as
// present. A disconnection clears B from the tracker and marks B disconnected.
TEST(DeviceEvents, TheAudioInputTrackerLearnsChannelsAndForgetsADisconnectedSet) {
    ViewModelBench bench;
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A")}), true);
    tavrionListManager().registerModel(
        TavrionModel({.uuid = QStringLiteral("B"), .selector = Selector::hdmi, .neckspeakerConnected = true}),
        true);

    bench.vm.onNotifyStatus(QStringLiteral("b"),
                            std::make_shared<TavrionStatusAudioChannel>(AudioChannel::unknown));
    EXPECT_FALSE(bench.log.contains("AudioChannel notify")) << "an unknown layout tells nothing";
    EXPECT_FALSE(audioInputTrackerProvider().state().stateOf(QStringLiteral("B"), Selector::hdmi));

    bench.vm.onNotifyStatus(QStringLiteral("b"),
                            std::make_shared<TavrionStatusAudioChannel>(AudioChannel::two));
    EXPECT_TRUE(bench.log.contains("AudioChannel notify: uuid=B selector=hdmi channel=two"));
    EXPECT_EQ(audioInputTrackerProvider().state().stateOf(QStringLiteral("B"), Selector::hdmi),
              AudioInputState::present);

    // The uuid is passed in lower case; the log line shows it in the record's own case.
    bench.vm.updateTransmitterConnectionState(ZebConnectionState::disconnected, false, QStringLiteral("b"));
    EXPECT_TRUE(bench.log.contains("Transmitter DISCONNECTED: reset audio tracker (uuid=B)"));
    EXPECT_FALSE(audioInputTrackerProvider().state().stateOf(QStringLiteral("B"), Selector::hdmi));
    EXPECT_EQ(bench.record(QStringLiteral("B")).transmitterConnectionState(),
              ZebConnectionState::disconnected);
}

// A preset parameter reply for B takes its base mode name from B's own catalogue, even while A is
// selected. The 24 values of 9 are stored as doubles.
TEST(DeviceEvents, ACustomSlotAnswerTakesItsBaseModeFromTheAnsweringSetsCatalogue) {
    ViewModelBench bench;
    const SoundModePtr flat = SoundMode::preset(QStringLiteral("Movie"), QList<int>(24, 12), 1);
    const QList<CustomEqPtr> customSlots(
        3, std::make_shared<const CustomEq>(QStringLiteral("C"), QList<double>(24, 12.0), flat));
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A"), .model = Model::xvq50}),
                                       true);
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("B"),
                                                     .model = Model::xvq20s,
                                                     .region = Region::cindral,
                                                     .customEq = customSlots}),
                                       true);
    bench.vm.selectTavrion(QStringLiteral("A"));
    // A mode number the two models' catalogues name differently.
    int modeNo = -1;
    // Looks for the first mode number below 12 whose name differs between the two sets; the ASSERT
    // below stops the test if there is none.
    for (int n = 0; n < 12 && modeNo < 0; ++n)
        if (bench.record(QStringLiteral("A")).getSoundMode(n)->name() !=
            bench.record(QStringLiteral("B")).getSoundMode(n)->name())
            modeNo = n;
    ASSERT_GE(modeNo, 0);

    bench.vm.onGetPresetParameterResponseReceived(QStringLiteral("b"), 0, std::vector<int>(24, 9), modeNo);
    const TavrionModel record = bench.record(QStringLiteral("B"));
    EXPECT_EQ(record.customEq()[0]->baseSoundMode()->name(), record.getSoundMode(modeNo)->name());
    EXPECT_EQ(record.customEq()[0]->eqValues(), QList<double>(24, 9.0));
    EXPECT_EQ(bench.vm.state().uuid(), QStringLiteral("A"));
}

// Each update given "b" changes only record B. Given an empty uuid, it changes the selected set A
// and the state the view model shows instead.
TEST(DeviceEvents, UpdatesOfEventsNameTheirSetAndAnEmptyNameIsTheSelectedSet) {
    struct Case {
        const char* what;
        std::function<void(ZebControlViewModel&, const QString&)> apply;
        std::function<bool(const TavrionModel&)> applied;
    };
    const Case cases[] = {
        {"battery", [](auto& vm, auto& u) { vm.updateBatteryLevel(40, u); },
         [](auto& r) { return r.batteryLevel() == 40; }},
        {"bluetooth mode",
         [](auto& vm, auto& u) { vm.updateBluetoothMode(BluetoothMode::communicationQuality, u); },
         [](auto& r) { return r.bluetoothMode() == BluetoothMode::communicationQuality; }},
        {"audio channel", [](auto& vm, auto& u) { vm.updateCurrentAudioChannel(AudioChannel::multi, u); },
         [](auto& r) { return r.currentAudioChannel() == AudioChannel::multi; }},
        {"neck speakers", [](auto& vm, auto& u) { vm.updateNeckspeakerConnected(false, true, false, u); },
         [](auto& r) {
             return r.neckspeakerConnected() && r.secondNeckspeakerConnected() &&
                    r.numConnectedNeckSpeakers() == 1;
         }},
        {"neck-speaker versions", [](auto& vm, auto& u) { vm.updateNeckspeakerVersion("1", "2", "3", u, 1); },
         [](auto& r) { return r.rx2ndMcuVersion() == QStringLiteral("1") && r.rxMcuVersion().isEmpty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& uuid : {QStringLiteral("b"), QString()}) {
            ViewModelBench bench;
            tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A")}), true);
            tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("B")}), true);
            bench.vm.selectTavrion(QStringLiteral("A"));
            c.apply(bench.vm, uuid);
            // An empty uuid stands for the selected set; any other uuid stands for B.
            const bool selected = uuid.isEmpty();
            EXPECT_EQ(c.applied(bench.record(QStringLiteral("A"))), selected);
            EXPECT_EQ(c.applied(bench.vm.state()), selected);
            EXPECT_EQ(c.applied(bench.record(QStringLiteral("B"))), !selected);
        }
    }
}

// The waiting displays stay on while another set connects. A connection event for the selected
// set, given in lower case, turns both off and starts that set's check with its state at
// connected.
TEST(ConnectionCheck, OnlyTheSelectedSetsConnectionEndsTheWaitingDisplays) {
    ViewModelBench bench;
    bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q50"), QStringLiteral("TXA"));
    bench.start();
    bench.run(3500ms);
    ASSERT_EQ(bench.vm.state().uuid(), QStringLiteral("TXA"));

    forceDisplayCheckingForReadyProvider().update(true);
    loadingProvider().update(true);
    bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q50"), QStringLiteral("TXB"));
    bench.run(1500ms);
    EXPECT_TRUE(forceDisplayCheckingForReadyProvider().state()) << "another set's connection is not awaited";
    EXPECT_TRUE(loadingProvider().state());

    bench.vm.onConnected(ZebDeviceType::transmitter, QStringLiteral("txa"));
    EXPECT_FALSE(forceDisplayCheckingForReadyProvider().state());
    EXPECT_FALSE(loadingProvider().state());
    EXPECT_TRUE(bench.vm.connectionUnderChecking(QStringLiteral("TXA")));
    EXPECT_EQ(bench.record(QStringLiteral("TXA")).transmitterConnectionState(),
              ZebConnectionState::connected);
}
