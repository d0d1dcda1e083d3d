/*
 * Runs FirmwareUpdater end to end against an emulated transmitter or neck speaker on a virtual
 * clock. UpdaterBench plugs the device, registers the set with the firmware controller, records
 * the top percent of each step and counts the flashed-progress starts. run() reads a package from
 * a file and starts updateAsync, whose callback records the result, its time and how many results
 * came; runUntilResult() then advances the clock. The tests check write order, step counts,
 * reboots, busy and link-less runs, and how long each failure may take. They also check that each
 * ended run releases the window's close guard and the updater.
 */
#include "services/firmware/firmware_updater.h"
#include "device_bench.h"
#include "firmware_package_builder.h"
#include "host/qt_window_controller.h"
#include "model/managers/usb_hid_manager.h"
#include "model/repositories/usb_hid_receiver_repository.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

// The write order handed to the updater: slots missing from the package are skipped, so this
// order, not the package's, decides what the device receives and when.
constexpr TargetType kTransmitterOrder[] = {TargetType::txdsp, TargetType::txskyworks, TargetType::txnxp,
                                            TargetType::txhdmi, TargetType::txbluetooth};
// The order used when the neck speaker is updated alone over USB.
constexpr TargetType kNeckspeakerOrder[] = {TargetType::rxmcu, TargetType::rxskyworks,
                                            TargetType::rxintelligo};

// The flashed-progress reports of 0 that the transmitter sends: each starts a step of its own.
struct FlashListener : TavrionProtocolListener {
    int starts = 0;
    // Only a report of value 0 counts, so each step the device starts adds one, however many
    // progress reports follow within it.
    void onNotifyStatus(const QString&, const std::shared_ptr<const TavrionStatus>& status) override {
        if (const auto* item = dynamic_cast<const UpdateFlashedProgress*>(status.get());
            item && item->value == 0)
            ++starts;
    }
};

// A discovered transmitter (or neck speaker on USB) with its link, the firmware controller holding
// its set, and a main window whose closing the updater guards.
struct UpdaterBench : DeviceBench {
    // windowWidget must be declared before window, whose initialiser uses it.
    QWidget windowWidget;
    std::shared_ptr<QtWindowController> window = std::make_shared<QtWindowController>(windowWidget);
    std::shared_ptr<EmulatedDevice> device;
    std::shared_ptr<TavrionDevice> link;
    FlashListener flashes;
    std::shared_ptr<FirmwareUpdater> updater;
    std::optional<UpdateAsyncResult> result;
    std::chrono::milliseconds resultAt{-1};
    // Counts callback calls, so a run that ended twice would show 2.
    int results = 0;
    // The highest percent published at each step.
    std::map<int, int> percentAtStep;

    // The window controller is provided and the device plugged before start(); only then is the
    // link taken, either the first entry of the USB monitor's repository or the receiver
    // repository's device.
    explicit UpdaterBench(bool transmitter = true, CommunicationType linkedBy = CommunicationType::usb) {
        context.provide<WindowController>(window);
        device = transmitter ? emulator->plugTransmitter() : emulator->plugReceiver();
        start();
        link = transmitter ? UsbHidManager::instance().monitor().repository().entries().front().device
                           : UsbHidReceiverRepository::instance().device;
        tavrionManager().addListener(&flashes);
        // The set is registered as xvq50 with the chosen link type; the Bluetooth case below
        // depends on linkedBy reaching the controller here.
        controller().updateTavrionModel(TavrionModel({.uuid = link->uuid(),
                                                      .model = Model::xvq50,
                                                      .communicationType = linkedBy,
                                                      .tavrionDevice = link}));
        // Each state change raises the top percent of whichever step is current; operator[] starts
        // a new step at 0.
        QObject::connect(&controller(), &StateNotifierBase::changed, [this] {
            int& top = percentAtStep[controller().state().currentUpdateNumber];
            top = std::max(top, controller().state().progressPercent);
        });
    }
    // Removes the listener so the manager keeps no pointer into a destroyed bench.
    ~UpdaterBench() { tavrionManager().removeListener(&flashes); }

    static FirmwareUpdateService& controller() { return firmwareUpdateServiceProvider(); }

    void run(const FirmwarePackageBuilder& package, std::vector<TargetType> orders) {
        // The package comes from a file, as the user picks it.
        QTemporaryDir dir;
        QFile file(package.writeTo(dir.path()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const FirmwareFileResult parsed = FirmwareFile::read(file);
        ASSERT_TRUE(parsed) << parsed.error.toStdString();
        updater = std::make_shared<FirmwareUpdater>(parsed.file, std::move(orders));
        // updateAsync only starts the run: the tests show that the callback never fires during the
        // call itself, even for a refusal, so result stays empty until the clock moves.
        updater->updateAsync(link, controller(), [this](UpdateAsyncResult r) {
            result = r;
            resultAt = clock.now();
            ++results;
        });
    }
    // Advances virtual time in steps of `step` until the result is in or `limit` has passed.
    void runUntilResult(std::chrono::milliseconds limit = 10min, std::chrono::milliseconds step = 10ms) {
        // Stops at the first step after which a result is set; if limit passes first, result stays
        // empty and the caller's assertion fails.
        for (auto passed = 0ms; !result && passed < limit; passed += step) clock.advance(step);
    }
    // Sums start, data and reboot requests, so an unchanged total shows that nothing more was
    // sent.
    [[nodiscard]] int firmwareFrames() const {
        return device->requestCount(EnmCommand::startFirmwareUpdateRequest) +
               device->requestCount(EnmCommand::sendFirmwareData) +
               device->requestCount(EnmCommand::rebootRequest);
    }
};

// Each slot's size is size + 13 × its enum index and its version text is 500 + index. For example,
// a slot of index 7 gets 791 bytes and version 507. Padding cycles 0, 7, 14, 1, 8 over the slots
// in the order given.
FirmwarePackageBuilder packageWith(std::initializer_list<TargetType> present, int size = 700) {
    FirmwarePackageBuilder builder(2);
    int padding = 0;
    for (const TargetType slot : present) {
        auto& image = builder.add(slot, size + 13 * enumIndex(slot), padding);
        image.version = QByteArray::number(500 + enumIndex(slot));
        padding = (padding + 7) % 20;
    }
    return builder;
}

}  // namespace

// For each case, in both device modes, the packaged images must be written in the given order and
// the expected steps reported. Each step must end at 100 % before the next starts, and only the
// updated part is rebooted: 0 for the transmitter, 1 for the neck speaker.
TEST(FirmwareUpdater, WritesEveryImageInOrderAndRebootsTheUpdatedPart) {
    struct Case {
        const char* label;
        bool transmitter;
        std::vector<TargetType> orders;
        std::initializer_list<TargetType> inPackage;
        int steps;
        int flashStarts;  // the steps that the device's own reports start
        std::vector<std::uint8_t> reboots;
    };
    // Five transmitter images make seven steps, two of them started by the device's reports.
    // Without HDMI one report fewer comes: four images plus one, five steps. The neck speaker
    // alone reports none.
    const Case cases[] = {
        {"five transmitter images",
         true,
         {std::begin(kTransmitterOrder), std::end(kTransmitterOrder)},
         {TargetType::txnxp, TargetType::txskyworks, TargetType::txdsp, TargetType::txhdmi,
          TargetType::txbluetooth},
         7,
         2,
         {0}},
        {"no HDMI image in the package",
         true,
         {std::begin(kTransmitterOrder), std::end(kTransmitterOrder)},
         {TargetType::txnxp, TargetType::txskyworks, TargetType::txdsp, TargetType::txbluetooth},
         5,
         1,
         {0}},
        {"the neck speaker on USB",
         false,
         {std::begin(kNeckspeakerOrder), std::end(kNeckspeakerOrder)},
         {TargetType::rxmcu, TargetType::rxskyworks, TargetType::rxintelligo},
         3,
         0,
         {1}},
    };
    for (const auto& c : cases) {
        for (const bool streaming : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (streaming ? ", streamed" : ", chunk by chunk"));
            UpdaterBench bench(c.transmitter);
            bench.device->firmware.streaming = streaming;
            bench.device->firmware.requestLength = 50;  // no image is a multiple of it: short last chunks
            const FirmwarePackageBuilder package = packageWith(c.inPackage);
            bench.run(package, c.orders);
            // Right after the call, step 1 of the known total is current, the window cannot close
            // and the updater is busy, though no result has come.
            EXPECT_FALSE(bench.result);
            EXPECT_EQ(bench.controller().state().totalUpdateNumber, c.steps);
            EXPECT_EQ(bench.controller().state().currentUpdateNumber, 1);
            EXPECT_TRUE(bench.window->isPreventClose());
            EXPECT_TRUE(bench.updater->busy());

            bench.runUntilResult();
            ASSERT_EQ(bench.result, UpdateAsyncResult::updateResultSuccess);
            // The expected writes are the given order filtered by what the package holds, as enum
            // indices, which is what the device records as the target.
            std::vector<std::uint8_t> written;
            for (const TargetType target : c.orders)
                if (std::find(c.inPackage.begin(), c.inPackage.end(), target) != c.inPackage.end())
                    written.push_back(static_cast<std::uint8_t>(enumIndex(target)));
            const auto& got = bench.device->firmware.images;
            ASSERT_EQ(got.size(), written.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                SCOPED_TRACE(i);
                const auto& given = package.image(*enumFromIndex<TargetType>(written[i]));
                EXPECT_EQ(got[i].target, written[i]);
                EXPECT_EQ(got[i].data, given.transferred());
                // txhdmi and rxintelligo send only the first three characters of their eight-digit
                // upper-case hex version; other slots send their version text unchanged.
                const bool eightDigits =
                    given.slot == TargetType::txhdmi || given.slot == TargetType::rxintelligo;
                EXPECT_EQ(got[i].versionBytes, eightDigits ? QByteArray::number(given.numericVersion, 16)
                                                                 .rightJustified(8, '0')
                                                                 .toUpper()
                                                                 .left(3)
                                                           : given.version);
                // The device answered each image with status 1; the refusal cases below use status
                // 2.
                EXPECT_EQ(got[i].result, std::optional<std::uint8_t>(1));
                // Every image was handed out whole before the next one started.
                EXPECT_EQ(bench.percentAtStep[static_cast<int>(i) + 1], 100);
            }
            // The updater counts one step per image; the device's reports start the others.
            const auto& state = bench.controller().state();
            EXPECT_EQ(state.currentUpdateNumber, static_cast<int>(written.size()));
            EXPECT_EQ(bench.flashes.starts, c.flashStarts);
            EXPECT_EQ(state.currentUpdateNumber + bench.flashes.starts, c.steps);
            EXPECT_EQ(state.progressPercent, 100);
            // Only the part that was updated is marked completed.
            EXPECT_EQ(state.transmitterUpdateCompleted, c.transmitter);
            EXPECT_EQ(state.neckspeakerUpdateCompleted, !c.transmitter);
            EXPECT_EQ(bench.device->firmware.reboots, c.reboots);
            EXPECT_FALSE(bench.window->isPreventClose());
            EXPECT_FALSE(bench.updater->busy());
            // The emulator recorded no malformed frame during the whole run.
            EXPECT_TRUE(bench.device->frameErrors().isEmpty())
                << bench.device->frameErrors().join('\n').toStdString();
        }
    }
}

// A transmitter image and a relayed neck-speaker image are sent; the neck speaker is rebooted
// first (1) and the transmitter (0) one second later. The result follows, and the close guard
// holds in between.
TEST(FirmwareUpdater, BothPartsRebootTheNeckSpeakerFirstThenTheTransmitterASecondLater) {
    UpdaterBench bench;
    bench.run(packageWith({TargetType::txnxp, TargetType::rxmcu}), {TargetType::txnxp, TargetType::rxmcu});
    // The neck speaker's MCU takes a step of its own when the transmitter relays it.
    EXPECT_EQ(bench.controller().state().totalUpdateNumber, 3);
    while (bench.device->firmware.reboots.empty()) bench.clock.advance(1ms);
    // Stepping 1 ms at a time stops right at the first reboot, so the next 999 ms and then 1 ms
    // measure the one-second gap exactly.
    EXPECT_EQ(bench.device->firmware.reboots, (std::vector<std::uint8_t>{1}));
    EXPECT_TRUE(bench.controller().state().neckspeakerUpdateCompleted);
    EXPECT_FALSE(bench.controller().state().transmitterUpdateCompleted);
    EXPECT_TRUE(bench.window->isPreventClose());
    bench.clock.advance(999ms);
    EXPECT_EQ(bench.device->firmware.reboots.size(), 1u);
    EXPECT_FALSE(bench.result);
    bench.clock.advance(1ms);
    EXPECT_EQ(bench.device->firmware.reboots, (std::vector<std::uint8_t>{1, 0}));
    // runDue runs what became due at that instant, which delivers the result after the second
    // reboot.
    bench.clock.runDue();
    EXPECT_EQ(bench.result, UpdateAsyncResult::updateResultSuccess);
    EXPECT_TRUE(bench.controller().state().transmitterUpdateCompleted);
    EXPECT_FALSE(bench.window->isPreventClose());
}

// After success the transmitter drops off and reconnects within its reboot time plus 3 s. Its
// reported versions are the package's: 500 (index 0) first and 507 (index 7) fifth.
TEST(FirmwareUpdater, TheRebootedTransmitterComesBackWithTheFlashedVersions) {
    UpdaterBench bench;
    bench.run(packageWith({TargetType::txnxp, TargetType::txbluetooth}),
              {TargetType::txnxp, TargetType::txbluetooth});
    bench.runUntilResult();
    ASSERT_EQ(bench.result, UpdateAsyncResult::updateResultSuccess);
    const QString uuid = bench.link->uuid();
    bench.listener.events.clear();
    bench.clock.advance(bench.device->firmware.rebootDuration + 3s);
    const QStringList& events = bench.listener.events;
    EXPECT_TRUE(events.contains(QStringLiteral("onDisconnected transmitter ") + uuid));
    EXPECT_TRUE(events.contains(QStringLiteral("onConnected transmitter ") + uuid));
    ASSERT_GE(bench.listener.transmitterVersions.size(), 5);
    EXPECT_EQ(bench.listener.transmitterVersions[0], QStringLiteral("500"));
    EXPECT_EQ(bench.listener.transmitterVersions[4], QStringLiteral("507"));
}

// A second updateAsync on the busy updater gets updateResultFailedDuplicateExecution only once
// pending work runs. It sends no second start request, and the first run still finishes with its
// single result.
TEST(FirmwareUpdater, ASecondRunWhileBusyIsRefusedAfterTheCallAndSendsNothing) {
    UpdaterBench bench;
    bench.run(packageWith({TargetType::txdsp}), {TargetType::txdsp});
    bench.clock.advance(5ms);
    const int frames = bench.firmwareFrames();
    std::optional<UpdateAsyncResult> second;
    bench.updater->updateAsync(bench.link, bench.controller(), [&](UpdateAsyncResult r) { second = r; });
    EXPECT_FALSE(second);
    bench.clock.runDue();
    EXPECT_EQ(second, UpdateAsyncResult::updateResultFailedDuplicateExecution);
    EXPECT_EQ(bench.device->requestCount(EnmCommand::startFirmwareUpdateRequest), 1);
    EXPECT_GE(bench.firmwareFrames(), frames);
    bench.runUntilResult();
    EXPECT_EQ(bench.result, UpdateAsyncResult::updateResultSuccess);
    EXPECT_EQ(bench.results, 1);
    EXPECT_EQ(bench.device->requestCount(EnmCommand::startFirmwareUpdateRequest), 1);
}

// Each fault is set before the run, and the result must come within [earliest, latest] of the
// start. The bounds are 3 s without a start reply, 120 s without data requests or after a stall,
// and at once for a wrong component. Status 2 must end it within 2 s, a vanished device about a
// second later, and two hours of silence after the last chunk. After that, five more minutes must
// send nothing, reboot nothing and give no second result.
TEST(FirmwareUpdater, EveryFailureEndsWithinItsBoundAndLetsGoOfTheUpdate) {
    using Arrange = std::function<void(UpdaterBench&)>;
    struct Case {
        const char* label;
        Arrange arrange;
        UpdateAsyncResult expected;
        std::chrono::milliseconds earliest;
        std::chrono::milliseconds latest;
    };
    // Makes an arrange step that stops the device asking for data after the given number of
    // chunks.
    const auto stallAfter = [](int chunks) {
        return [chunks](UpdaterBench& b) { b.device->firmware.chunksBeforeStall = chunks; };
    };
    const Case cases[] = {
        {"no start reply",
         [](UpdaterBench& b) {
             b.device->faults.unanswered.insert(commandId(EnmCommand::startFirmwareUpdateRequest));
         },
         UpdateAsyncResult::updateResultFailedReceiveFailed, 3000ms, 3020ms},
        {"start answered, no data asked", [](UpdaterBench& b) { b.device->firmware.silentAfterStart = true; },
         UpdateAsyncResult::updateResultFailedReceiveFailed, 120'000ms, 120'020ms},
        {"stall after five chunks", stallAfter(5), UpdateAsyncResult::updateResultFailedReceiveFailed,
         120'000ms, 120'100ms},
        {"wrong component", [](UpdaterBench& b) { b.device->firmware.wrongTarget = 6; },
         UpdateAsyncResult::updateResultFailedSequenceError, 0ms, 50ms},
        {"status 2", [](UpdaterBench& b) { b.device->firmware.refuseImage = true; },
         UpdateAsyncResult::updateResultFailedReceiveFailed, 0ms, 2000ms},
        {"vanishes mid-image",
         [](UpdaterBench& b) {
             // Three chunks then a stall, with the device removed at 300 ms, so the disconnect
             // ends the run, not the 120 s stall limit.
             b.device->firmware.chunksBeforeStall = 3;
             b.clock.singleShot(300ms, [&b] { b.device->setPresent(false); });
         },
         UpdateAsyncResult::updateResultFailedDisconnectDevice, 300ms, 1320ms},
        // Writing the image may take long: only two hours without a result end it.
        {"no status for two hours after the last chunk",
         [](UpdaterBench& b) { b.device->firmware.statusDelay = 7200s + 1min; },
         UpdateAsyncResult::updateResultFailedReceiveFailed, 7'200'000ms, 7'201'000ms},
        {"vanishes while writing",
         [](UpdaterBench& b) {
             // A ten-minute write keeps the run waiting for status when the device vanishes at 2
             // s; the disconnect must end it within about a second.
             b.device->firmware.statusDelay = 10min;
             b.clock.singleShot(2s, [&b] { b.device->setPresent(false); });
         },
         UpdateAsyncResult::updateResultFailedDisconnectDevice, 2000ms, 3020ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UpdaterBench bench;
        c.arrange(bench);
        const auto started = bench.clock.now();
        bench.run(packageWith({TargetType::txnxp, TargetType::txskyworks}),
                  {TargetType::txnxp, TargetType::txskyworks});
        EXPECT_TRUE(bench.window->isPreventClose());
        // Three hours in 100 ms steps covers the two-hour bound.
        bench.runUntilResult(3h, 100ms);
        ASSERT_EQ(bench.result, c.expected);
        EXPECT_GE(bench.resultAt - started, c.earliest);
        EXPECT_LE(bench.resultAt - started, c.latest);

        // Released: the window closes again, the updater is idle, the link has left its update.
        EXPECT_FALSE(bench.window->isPreventClose());
        EXPECT_FALSE(bench.updater->busy());
        EXPECT_FALSE(bench.link->firmwareUpdating());
        EXPECT_FALSE(bench.controller().state().transmitterUpdateCompleted);
        EXPECT_FALSE(bench.controller().state().flashing);
        // Nothing further goes to the device, and the run ends once, whatever the device still sends.
        const int frames = bench.firmwareFrames();
        bench.clock.advance(5min);
        EXPECT_EQ(bench.firmwareFrames(), frames);
        EXPECT_EQ(bench.device->firmware.reboots.size(), 0u);
        // Still one start request: no retry follows a failure.
        EXPECT_EQ(bench.device->requestCount(EnmCommand::startFirmwareUpdateRequest), 1);
        EXPECT_EQ(bench.results, 1);
    }
}

// A neck speaker that writes each image for ten minutes without a word, then reports success: the run
// waits it out, telling the pages that the device is writing, and succeeds.
TEST(FirmwareUpdater, ADeviceSilentTenMinutesAfterTheLastChunkStillSucceeds) {
    UpdaterBench bench(false);
    bench.device->firmware.statusDelay = 10min;
    // Starts at false so each change from the initial state is recorded; scope, declared after
    // flashing, is destroyed first and disconnects the lambda before the locals it captures go.
    std::vector<bool> flashing{false};
    QObject scope;
    QObject::connect(&bench.controller(), &StateNotifierBase::changed, &scope, [&] {
        if (flashing.back() != bench.controller().state().flashing)
            flashing.push_back(bench.controller().state().flashing);
    });
    const auto started = bench.clock.now();
    bench.run(packageWith({TargetType::rxmcu, TargetType::rxskyworks, TargetType::rxintelligo}),
              {std::begin(kNeckspeakerOrder), std::end(kNeckspeakerOrder)});
    // After a minute all data is out (100 %) and the run waits with flashing set.
    bench.clock.advance(1min);
    ASSERT_FALSE(bench.result);
    EXPECT_TRUE(bench.controller().state().flashing);
    EXPECT_EQ(bench.controller().state().progressPercent, 100);
    bench.runUntilResult(1h, 100ms);
    ASSERT_EQ(bench.result, UpdateAsyncResult::updateResultSuccess);
    // Three images of ten minutes' silence each, and little besides.
    EXPECT_GE(bench.resultAt - started, 30min);
    EXPECT_LE(bench.resultAt - started, 30min + 1s);
    EXPECT_FALSE(bench.controller().state().flashing);
    // flashing turns on and back off once per image: three rounds for three images.
    EXPECT_EQ(flashing, (std::vector<bool>{false, true, false, true, false, true, false}));
    EXPECT_EQ(bench.device->firmware.reboots, (std::vector<std::uint8_t>{1}));
}

// Over Bluetooth a status 2 after all data counts as success, where the same refusal over USB
// fails above.
TEST(FirmwareUpdater, ASetLinkedOverBluetoothCountsARefusalAfterAllDataAsAccepted) {
    UpdaterBench bench(true, CommunicationType::bluetooth);
    bench.device->firmware.refuseImage = true;
    bench.run(packageWith({TargetType::txdsp}), {TargetType::txdsp});
    bench.runUntilResult();
    EXPECT_EQ(bench.result, UpdateAsyncResult::updateResultSuccess);
}

// A null link fails as a disconnect, reported only once pending work runs, and leaves the window
// closable and the updater idle.
TEST(FirmwareUpdater, ARunWithoutALinkFailsAfterTheCall) {
    UpdaterBench bench;
    const FirmwareFileResult parsed = FirmwareFile::parse(packageWith({TargetType::txdsp}).build(), false);
    auto updater = std::make_shared<FirmwareUpdater>(parsed.file, std::vector<TargetType>{TargetType::txdsp});
    std::optional<UpdateAsyncResult> result;
    updater->updateAsync(nullptr, bench.controller(), [&](UpdateAsyncResult r) { result = r; });
    EXPECT_FALSE(result);
    bench.clock.runDue();
    EXPECT_EQ(result, UpdateAsyncResult::updateResultFailedDisconnectDevice);
    EXPECT_FALSE(bench.window->isPreventClose());
    EXPECT_FALSE(updater->busy());
}
