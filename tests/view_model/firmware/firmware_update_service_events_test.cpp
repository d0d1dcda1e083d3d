/*
 * Drives FirmwareUpdateService through emulated transmitters and USB neck speakers on virtual time
 * and checks the state it publishes along the way. Each test builds a ControllerEventsBench, plugs
 * devices into its emulator, calls start and then run so the start-up polling settles, and picks a
 * package through the controller doubles before pressing page actions such as Next or Update
 * Start. The bench records every published state, so a test can ask afterwards whether a
 * connection state was passed through, not only where it ended. newerPackage builds images whose
 * versions sit above those the emulated devices report, so the version check finds them out of
 * date.
 */
#include "firmware_controller_doubles.h"
#include "firmware_package_builder.h"
#include "log_capture.h"
#include "model/managers/tavrion_list_manager.h"
#include "model/repositories/usb_hid_receiver_repository.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model_bench.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Versions above everything the emulated devices run: the transmitter's "607", "100", "200", HDMI
// 00010203, Bluetooth "300", and the neck speaker's "110", "220" and Intelligo 33000001.
FirmwarePackageBuilder newerPackage(int fileVersion = 2, bool transmitter = true, bool neckspeaker = true) {
    FirmwarePackageBuilder builder(fileVersion);
    // The slot list comes from the same file version the builder was made with, so the loop adds
    // only slots that package layout has.
    const auto layout = FirmwarePackageBuilder::slotsOf(fileVersion);
    for (const TargetType slot : layout) {
        // A neck-speaker slot is kept only when neckspeaker is true, any other slot only when
        // transmitter is true; newerPackage(2, false, true) thus holds neck-speaker images alone.
        if (isNeckspeakerTarget(slot) ? !neckspeaker : !transmitter) continue;
        // The second argument differs per slot: 400 plus nine times the slot's index, so index 2
        // gets 418.
        auto& image = builder.add(slot, 400 + 9 * enumIndex(slot));
        image.version = QByteArrayLiteral("700");
        // 0x34000000 lies above the neck speaker's 33000001, which the order test below writes as
        // 0x33000001.
        image.numericVersion = 0x34000000;
    }
    return builder;
}

// The device core, the control view model and the firmware controller on virtual time.
struct ControllerEventsBench : ViewModelBench {
    // Declared before controller, so it is built from context before the provider is called.
    FirmwareControllerDoubles doubles{context};
    FirmwareUpdateService& controller = firmwareUpdateServiceProvider();
    // Every state published through changed, in order; tests clear it before a phase to look at
    // that phase's transitions only.
    std::vector<FirmwareUpdateState> published;

    ControllerEventsBench() {
        // Connected in the constructor, before any test calls start, so no published state is
        // missed.
        QObject::connect(&controller, &StateNotifierBase::changed,
                         [this] { published.push_back(controller.state()); });
    }
    const FirmwareUpdateState& state() const { return controller.state(); }
    // Empty when no set is held, which is what tests compare against to mean none.
    QString setUuid() const { return state().tavrionModel ? state().tavrionModel->uuid() : QString(); }
    // Runs until the update has ended, for at most `limit`.
    void runUntilIdle(std::chrono::milliseconds limit = 2min) {
        // Stops as soon as updating() turns false, stepping 10 ms at a time; the limit bounds a
        // run that never ends, 2 min being at most 12,000 steps.
        for (auto passed = 0ms; controller.updating() && passed < limit; passed += 10ms) run(10ms);
    }
    // True if any recorded state had that transmitter state, even when a later one moved on.
    bool passedThrough(ZebConnectionState transmitter) const {
        for (const auto& s : published)
            if (s.transmitterConnectionState == transmitter) return true;
        return false;
    }
};

}  // namespace

TEST(FirmwareControllerEvents, ConnectsRaiseADisconnectedPartOnlyOnItsPages) {
    ControllerEventsBench bench;
    // The file-version-3 package is picked before start, so every step below already sees it.
    bench.doubles.pick(newerPackage(3));

    // The top page ignores a transmitter plugging in.
    bench.emulator->plugSet(Model::xvq20, Region::common);
    bench.start();
    bench.run(4000ms);
    // Four seconds of polling leave both the connection state and the held set untouched on the
    // top page.
    EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::disconnected);
    EXPECT_EQ(bench.state().tavrionModel, nullptr);

    // On the transmitter page one is connected at once, and ready once its set is ready in the list:
    // this model reports no versions the controller reads.
    bench.controller.setScreen(FirmwareUpdateScreenType::transmitter);
    // Cleared so passedThrough sees only what this plug publishes.
    bench.published.clear();
    bench.emulator->plugSet(Model::xvq20s, Region::common);
    bench.nextPoll();
    bench.run(4000ms);
    EXPECT_TRUE(bench.passedThrough(ZebConnectionState::connected));
    EXPECT_EQ(bench.setUuid(), "UUID-Corvana XV-Q20S");
    EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::ready);

    // Next on the top page takes it ready from the list of sets.
    bench.controller.setScreen(FirmwareUpdateScreenType::top);
    bench.controller.onPressedNextOnPortal();
    // Asserted right after the press with no time run, so the set comes from the list the
    // controller already holds.
    ASSERT_EQ(bench.setUuid(), "UUID-Corvana XV-Q20S");
    EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::ready);

    // Another transmitter plugging in leaves the ready one ready, and its version report, which does
    // not fit the package, says nothing about the set the page waits for.
    bench.published.clear();
    bench.emulator->plugSet(Model::xvq50, Region::common, QStringLiteral("TX0050"));
    bench.nextPoll();
    bench.run(4000ms);
    // The listener saw TX0050 connect exactly once, so the plug was noticed even though the page's
    // state did not move.
    EXPECT_EQ(bench.listener.named("onConnected transmitter TX0050").size(), 1);
    EXPECT_FALSE(bench.passedThrough(ZebConnectionState::disconnected));
    EXPECT_FALSE(bench.passedThrough(ZebConnectionState::connected));
    EXPECT_EQ(bench.setUuid(), "UUID-Corvana XV-Q20S");
    EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::ready);

    // From the state's own set, a report that does not fit lowers it.
    bench.controller.updateTavrionModel(ViewModelBench::record(QStringLiteral("TX0050")));
    // These are the transmitter versions the emulated device reports, as listed above
    // newerPackage; they do not fit the version-3 package picked here.
    bench.controller.onGetTransmitterVersionQ50ResponseReceived(QStringLiteral("TX0050"), "607", "100", "200",
                                                                "00010203", "300", "");
    EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::disconnected);
}

TEST(FirmwareControllerEvents, ASecondGenerationReportThatFitsThePackageMakesItsSetReady) {
    struct Case {
        const char* label;
        bool packageLoaded;
        int fileVersion;
        ZebConnectionState expected;
        bool setHeld;
    };
    // Only a version-2 package with a plugged set of its model reaches ready; a version-3 package,
    // or none, leaves the state disconnected and no set held.
    const Case cases[] = {
        {"the package's model", true, 2, ZebConnectionState::ready, true},
        {"another model, no set held", true, 3, ZebConnectionState::disconnected, false},
        {"no package, no set held", false, 2, ZebConnectionState::disconnected, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ControllerEventsBench bench;
        if (c.packageLoaded) bench.doubles.pick(newerPackage(c.fileVersion));
        bench.emulator->plugSet(Model::xvq50, Region::common);
        bench.start();
        // One second of start-up is enough: the page is still top, so readiness here does not wait
        // for the transmitter page.
        bench.run(1000ms);
        // On any page, during the start-up chain.
        EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::top);
        EXPECT_EQ(bench.state().transmitterConnectionState, c.expected);
        // "TX0001" is the id a set plugged without one reports in these tests.
        EXPECT_EQ(bench.setUuid(), c.setHeld ? "TX0001" : "");
        if (c.setHeld) {
            // A held set also carries the device it talks through.
            EXPECT_NE(bench.state().tavrionModel->tavrionDevice(), nullptr);
        }
    }
}

TEST(FirmwareControllerEvents, ANeckSpeakerOnUsbStandsInAsAPlaceholderSet) {
    struct Case {
        const char* mcu;
        bool newFirmware;
    };
    // Only MCU "461" expects isNewFirmwareAvailable; "462", "999" and "4A1" expect it false, with
    // no package picked in this test.
    const Case cases[] = {{"461", true}, {"462", false}, {"999", false}, {"4A1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mcu);
        ControllerEventsBench bench;
        // Versions a transmitter relays are not the neck speaker on USB.
        bench.emulator->plugSet(Model::xvq50, Region::common);
        bench.start();
        bench.run(4000ms);
        // The set's relayed versions leave the neck speaker's own state disconnected.
        EXPECT_EQ(bench.state().neckspeakerConnectionState, ZebConnectionState::disconnected);

        // The neck-speaker page is set before the receiver is plugged, so its connection is
        // followed from the plug on.
        bench.controller.setScreen(FirmwareUpdateScreenType::neckspeaker);
        auto receiver = bench.emulator->plugReceiver();
        // The receiver reports one string with the MCU version, then "220", then "33000001" run
        // together; the expectation below has them split into the three rx fields.
        receiver->receiverVersionText = QByteArray(c.mcu) + "220" + "33000001";
        bench.nextPoll();
        bench.run(500ms);
        const auto link = UsbHidReceiverRepository::instance().device;
        ASSERT_NE(link, nullptr);
        ASSERT_NE(bench.state().tavrionModel, nullptr);
        // Every other field keeps its default.
        const TavrionModel expected({.uuid = link->uuid(),
                                     .tavrionDevice = link,
                                     .rxMcuVersion = QString::fromLatin1(c.mcu),
                                     .rxSkyworksVersion = QStringLiteral("220"),
                                     .rxIntelligoVersion = QStringLiteral("33000001"),
                                     .isNewFirmwareAvailable = c.newFirmware});
        // The whole record is compared, so any further field the controller sets fails the test;
        // toString is printed to show which.
        EXPECT_EQ(*bench.state().tavrionModel, expected)
            << bench.state().tavrionModel->toString().toStdString();
        EXPECT_EQ(bench.state().neckspeakerConnectionState, ZebConnectionState::ready);
        // A neck speaker on USB leaves the transmitter's state untouched.
        EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::disconnected);
        bool sawConnected = false;
        for (const auto& s : bench.published)
            sawConnected = sawConnected || s.neckspeakerConnectionState == ZebConnectionState::connected;
        // connected must be published on the plug, before the versions make it ready.
        EXPECT_TRUE(sawConnected) << "connected on its plugging in, before its versions";
    }
}

TEST(FirmwareControllerEvents, ATransmitterThenNeckSpeakerUpdateRunsItsStepsToTheEnd) {
    ControllerEventsBench bench;
    auto tx = bench.emulator->plugSet(Model::xvq50, Region::common);
    bench.start();
    bench.run(4000ms);
    // The package is picked after start-up but before Next, so the transmitter page opens with it
    // in place.
    bench.doubles.pick(newerPackage());

    // With a set ready, Next on the portal opens the transmitter page holding that set.
    bench.controller.onPressedNextOnPortal();
    ASSERT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::transmitter);
    ASSERT_EQ(bench.setUuid(), "TX0001");
    ASSERT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::ready);

    // Returns whether an update began; the page switches to updating and navigation locks at once.
    ASSERT_TRUE(bench.controller.onPressedUpdateStart(ZebDeviceType::transmitter));
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::updating);
    EXPECT_TRUE(bench.state().navigationLocked);
    EXPECT_EQ(bench.state().deviceType, ZebDeviceType::transmitter);
    // Five images, and the HDMI and Bluetooth chips' second flashing phases.
    EXPECT_EQ(bench.state().totalUpdateNumber, 7);
    // Steps count from 1 as soon as the run starts.
    EXPECT_EQ(bench.state().currentUpdateNumber, 1);
    bench.runUntilIdle();
    EXPECT_TRUE(bench.state().transmitterUpdateCompleted);
    EXPECT_EQ(bench.state().currentUpdateNumber, 7);
    // At the end the counter equals the total of 7 and progress is 100.
    EXPECT_EQ(bench.state().progressPercent, 100);
    std::vector<std::uint8_t> written;
    for (const auto& image : tx->firmware.images) written.push_back(image.target);
    // Target bytes in the order the emulated transmitter received its images.
    EXPECT_EQ(written, (std::vector<std::uint8_t>{5, 1, 0, 6, 7}));

    // The transmitter restarts into its new firmware: that is no failure. Back, it reports its
    // versions and is ready again.
    bench.published.clear();
    // Six seconds let the transmitter restart and report again, while the page stays on updating.
    bench.run(6000ms);
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::updating);
    EXPECT_TRUE(bench.passedThrough(ZebConnectionState::disconnected));
    EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::ready);

    // With true, Next leads on to the neck-speaker page; with false, at the end, the application
    // exits and the doubles record code 0.
    bench.controller.onPressedNextOnUpdating(true);
    ASSERT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::neckspeaker);
    auto receiver = bench.emulator->plugReceiver();
    bench.nextPoll();
    bench.run(500ms);
    ASSERT_EQ(bench.state().neckspeakerConnectionState, ZebConnectionState::ready);

    ASSERT_TRUE(bench.controller.onPressedUpdateStart(ZebDeviceType::neckspeaker));
    EXPECT_EQ(bench.state().deviceType, ZebDeviceType::neckspeaker);
    // Three neck-speaker images and no second phases, so three steps.
    EXPECT_EQ(bench.state().totalUpdateNumber, 3);
    bench.runUntilIdle();
    EXPECT_TRUE(bench.state().neckspeakerUpdateCompleted);
    EXPECT_EQ(bench.state().currentUpdateNumber, 3);
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::updating);
    written.clear();
    for (const auto& image : receiver->firmware.images) written.push_back(image.target);
    EXPECT_EQ(written, (std::vector<std::uint8_t>{2, 3, 4}));
    // Finishing the neck-speaker run does not exit; only the final Next does.
    EXPECT_TRUE(bench.doubles.exit->codes.empty());

    bench.controller.onPressedNextOnUpdating(false);
    EXPECT_EQ(bench.doubles.exit->codes, std::vector<int>{0});
}

// A transmitter and a neck speaker both on USB: the transmitter is updated, then the neck speaker.
// Whatever the transmitter does meanwhile, the neck speaker's images go over its own link only, and
// its run completes.
TEST(FirmwareControllerEvents, TheNeckSpeakerIsWrittenOverItsOwnLinkWhateverTheTransmitterDoes) {
    using Act = std::function<void(ControllerEventsBench&, EmulatedDevice&)>;
    struct Case {
        const char* label;
        // Update Start on the neck speaker's page right after the transmitter's update, while it restarts.
        bool atOnce;
        // One second into the neck speaker's run.
        Act midRun;
    };
    // Each case acts on the transmitter one second into the neck speaker's run, or not at all; the
    // first presses Update Start right after the transmitter's run instead of waiting for its
    // restart.
    const Case cases[] = {
        {"pressed at once, the transmitter restarting", true, [](auto&, auto&) {}},
        {"the transmitter leaves", false, [](auto&, EmulatedDevice& tx) { tx.setPresent(false); }},
        {"the transmitter restarts", false,
         [](ControllerEventsBench& b, EmulatedDevice& tx) {
             tx.setPresent(false);
             // 1.5 s later on the virtual clock the transmitter comes back, while a neck-speaker
             // image is still being written.
             b.clock.singleShot(1500ms, [&tx] { tx.setPresent(true); });
         }},
        {"the transmitter reports its versions", false,
         [](auto&, auto&) {
             // Asks the transmitter for its versions over its own device, so a version report
             // arrives mid-run.
             ViewModelBench::record(QStringLiteral("TX0001")).tavrionDevice()->getTransmitterVersionRequest();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ControllerEventsBench bench;
        auto tx = bench.emulator->plugSet(Model::xvq50, Region::common);
        auto rx = bench.emulator->plugReceiver();
        // Each neck-speaker image takes three seconds to write: the transmitter acts while one is written.
        rx->firmware.statusDelay = 3s;
        bench.start();
        bench.run(4000ms);
        bench.doubles.pick(newerPackage());
        bench.controller.onPressedNextOnPortal();
        ASSERT_EQ(bench.setUuid(), "TX0001");
        ASSERT_TRUE(bench.controller.onPressedUpdateStart(ZebDeviceType::transmitter));
        bench.runUntilIdle();
        ASSERT_TRUE(bench.state().transmitterUpdateCompleted);
        // Unless pressing at once, wait out the restart so the transmitter is ready again.
        if (!c.atOnce) {
            bench.run(6000ms);
            ASSERT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::ready);
        }

        bench.controller.onPressedNextOnUpdating(true);
        ASSERT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::neckspeaker);
        ASSERT_EQ(bench.state().neckspeakerConnectionState, ZebConnectionState::ready);
        bench.published.clear();
        ASSERT_TRUE(bench.controller.onPressedUpdateStart(ZebDeviceType::neckspeaker));
        EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::updating);
        // During the neck-speaker run the held set is the USB receiver's, not TX0001.
        EXPECT_EQ(bench.setUuid(), UsbHidReceiverRepository::instance().device->uuid());
        bench.run(1000ms);
        // At one second the first neck-speaker image is still within its three seconds.
        c.midRun(bench, *tx);
        bench.runUntilIdle();

        EXPECT_TRUE(bench.state().neckspeakerUpdateCompleted);
        EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::updating);
        // No state published from the press on shows the error page.
        for (const auto& s : bench.published) EXPECT_NE(s.updateScreen, FirmwareUpdateScreenType::error);
        std::vector<std::uint8_t> written;
        for (const auto& image : rx->firmware.images) {
            written.push_back(image.target);
            // Each neck-speaker image ends with result 1.
            EXPECT_EQ(image.result, std::optional<std::uint8_t>(1));
        }
        EXPECT_EQ(written, (std::vector<std::uint8_t>{2, 3, 4}));
        // The receiver was rebooted once with 1 and the transmitter once with 0.
        EXPECT_EQ(rx->firmware.reboots, (std::vector<std::uint8_t>{1}));
        // The transmitter took its own five images and nothing of the neck speaker's.
        EXPECT_EQ(tx->firmware.images.size(), 5u);
        // Five start requests, one per image, so none of the neck speaker's went to the
        // transmitter.
        EXPECT_EQ(tx->requestCount(EnmCommand::startFirmwareUpdateRequest), 5);
        EXPECT_EQ(tx->firmware.reboots, (std::vector<std::uint8_t>{0}));
    }
}

TEST(FirmwareControllerEvents, UpdateStartOfTheNeckSpeakerNeedsItsOpenLink) {
    ControllerEventsBench bench;
    auto tx = bench.emulator->plugSet(Model::xvq50, Region::common);
    auto rx = bench.emulator->plugReceiver();
    bench.start();
    bench.run(4000ms);
    // A package with neck-speaker images only, so Next from the portal goes straight to the
    // neck-speaker page.
    bench.doubles.pick(newerPackage(2, false, true));
    bench.controller.onPressedNextOnPortal();
    ASSERT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::neckspeaker);
    ASSERT_EQ(bench.state().neckspeakerConnectionState, ZebConnectionState::ready);

    // The transmitter's report makes its set the state's set; the neck speaker is still followed.
    bench.controller.updateTavrionModel(ViewModelBench::record(QStringLiteral("TX0001")));
    // Unplugging the receiver drops its state and link even though the held set is TX0001.
    rx->setPresent(false);
    bench.nextPoll();
    bench.run(100ms);
    EXPECT_EQ(bench.state().neckspeakerConnectionState, ZebConnectionState::disconnected);
    EXPECT_EQ(bench.controller.usbNeckspeaker(), nullptr);
    // Without the link Update Start refuses, the page stays, and nothing goes to the transmitter
    // instead.
    EXPECT_FALSE(bench.controller.onPressedUpdateStart(ZebDeviceType::neckspeaker));
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::neckspeaker);
    EXPECT_EQ(tx->requestCount(EnmCommand::startFirmwareUpdateRequest), 0);

    // Plugged in again, it is ready once it has told its versions.
    rx->setPresent(true);
    bench.nextPoll();
    bench.run(500ms);
    // Ready again after plugging back and reporting versions within 500 ms.
    EXPECT_EQ(bench.state().neckspeakerConnectionState, ZebConnectionState::ready);
    ASSERT_TRUE(bench.controller.onPressedUpdateStart(ZebDeviceType::neckspeaker));
    bench.runUntilIdle();
    EXPECT_TRUE(bench.state().neckspeakerUpdateCompleted);
    EXPECT_EQ(rx->firmware.images.size(), 3u);
    // All three images went to the receiver; the transmitter received no start request.
    EXPECT_EQ(tx->requestCount(EnmCommand::startFirmwareUpdateRequest), 0);
}

// Each part over its own link, with its own versions: a forced package orders every component that the
// part of a set of that model has; a package as new as the neck speaker on USB finds nothing to write.
TEST(FirmwareControllerEvents, TheOrderFollowsThePartsOwnVersions) {
    struct Case {
        const char* label;
        int fileVersion;
        Model model;
        ZebDeviceType part;
        bool forced;
        const char* order;
        int steps;  // 0: up to date
    };
    // The transmitter's two second phases make seven steps of five components, while three
    // components without them make three steps.
    const Case cases[] = {
        {"XV-Q50 transmitter, forced", 2, Model::xvq50, ZebDeviceType::transmitter, true,
         "[TargetType.txdsp, TargetType.txskyworks, TargetType.txnxp, TargetType.txhdmi, TargetType.txbluetooth]",
         7},
        // The first model has no HDMI or Bluetooth chip to write.
        {"XV-Q20 transmitter, forced", 1, Model::xvq20, ZebDeviceType::transmitter, true,
         "[TargetType.txdsp, TargetType.txskyworks, TargetType.txnxp]", 3},
        {"XV-Q20 neck speaker, forced", 1, Model::xvq20, ZebDeviceType::neckspeaker, true,
         "[TargetType.rxmcu, TargetType.rxskyworks, TargetType.rxintelligo]", 3},
        {"neck speaker as new as the package", 2, Model::xvq50, ZebDeviceType::neckspeaker, false, "[]", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ControllerEventsBench bench;
        bench.emulator->plugSet(c.model, Region::common);
        bench.emulator->plugReceiver();
        bench.start();
        bench.run(4000ms);
        FirmwarePackageBuilder package(c.fileVersion);
        package.forced = c.forced;
        for (const TargetType slot : FirmwarePackageBuilder::slotsOf(c.fileVersion)) {
            // With every image at the neck speaker's own versions, only forced decides whether a
            // neck-speaker component is listed; the transmitter cases are forced too.
            auto& image = package.add(slot, 300);
            // What the emulated neck speaker runs: "110", "220" and 33000001.
            image.version = slot == TargetType::rxmcu ? QByteArrayLiteral("110") : QByteArrayLiteral("220");
            image.numericVersion = 0x33000001;
        }
        // Captures from before the pick and the press, so the update list line logged by Update
        // Start is caught.
        LogCapture log;
        bench.doubles.pick(package);
        if (c.part == ZebDeviceType::transmitter)
            bench.controller.onPressedNextOnPortal();
        else
            bench.controller.setScreen(FirmwareUpdateScreenType::neckspeaker);
        ASSERT_TRUE(bench.controller.onPressedUpdateStart(c.part));
        // The order is checked in the text form the log writes, enum names in brackets.
        EXPECT_TRUE(log.contains(QStringLiteral("update list: ") + QLatin1String(c.order)))
            << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(bench.state().deviceType, c.part);
        // An empty list lands on the up-to-date page rather than updating.
        EXPECT_EQ(bench.state().updateScreen,
                  c.steps ? FirmwareUpdateScreenType::updating : FirmwareUpdateScreenType::upToDate);
        if (c.steps) {
            EXPECT_EQ(bench.state().totalUpdateNumber, c.steps);
        } else {
            // After the neck speaker's check Next closes the application.
            bench.controller.onPressedNextOnUpToDate();
            // Next on the up-to-date page records exit code 0.
            EXPECT_EQ(bench.doubles.exit->codes, std::vector<int>{0});
        }
    }
}

TEST(FirmwareControllerEvents, UnpluggingThePartBeingWrittenShowsTheError) {
    for (const bool neckspeaker : {false, true}) {
        SCOPED_TRACE(neckspeaker ? "neck speaker on USB" : "transmitter");
        ControllerEventsBench bench;
        bench.doubles.pick(newerPackage());
        std::shared_ptr<EmulatedDevice> device;
        if (neckspeaker) {
            bench.controller.setScreen(FirmwareUpdateScreenType::neckspeaker);
            // The neck-speaker page is chosen before the receiver is plugged; the transmitter case
            // instead reaches its page by Next after start-up.
            device = bench.emulator->plugReceiver();
        } else {
            device = bench.emulator->plugSet(Model::xvq50, Region::common);
        }
        // The device stops asking for data part-way: the update is still running when it goes.
        device->firmware.chunksBeforeStall = 3;
        bench.start();
        bench.run(4000ms);
        if (!neckspeaker) bench.controller.onPressedNextOnPortal();
        ASSERT_TRUE(bench.controller.onPressedUpdateStart(neckspeaker ? ZebDeviceType::neckspeaker
                                                                      : ZebDeviceType::transmitter));
        // Thirty milliseconds in, the stall keeps the update running, which is asserted before the
        // unplug.
        bench.run(30ms);
        ASSERT_TRUE(bench.controller.updating());
        device->setPresent(false);
        bench.nextPoll();
        bench.run(100ms);
        // The unplug shows the error page, navigation stays locked and only the written part's
        // state goes disconnected.
        EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::error);
        EXPECT_TRUE(bench.state().navigationLocked);
        EXPECT_EQ(
            neckspeaker ? bench.state().neckspeakerConnectionState : bench.state().transmitterConnectionState,
            ZebConnectionState::disconnected);
    }
}

TEST(FirmwareControllerEvents, OnlyThePartBeingWrittenMovesTheStepsAndAnotherTakesOverAfterTheRestart) {
    ControllerEventsBench bench;
    auto first = bench.emulator->plugSet(Model::xvq50, Region::common, QStringLiteral("TX0001"));
    auto second = bench.emulator->plugSet(Model::xvq50, Region::common, QStringLiteral("TX0002"));
    bench.start();
    bench.run(4000ms);
    // One transmitter image only, so the run has a single step.
    FirmwarePackageBuilder package(2);
    package.add(TargetType::txdsp, 2000).version = QByteArrayLiteral("700");
    bench.doubles.pick(package);

    // No update runs: the device's flashing is not an update's step.
    first->sendStatus(StatusItemId::updateFlashedProgress, byteList({0}));
    // Progress sent before any update leaves both step and percent at 0.
    bench.run(20ms);
    EXPECT_EQ(bench.state().currentUpdateNumber, 0);
    EXPECT_EQ(bench.state().progressPercent, 0);

    bench.controller.onPressedNextOnPortal();
    ASSERT_EQ(bench.setUuid(), "TX0001");
    ASSERT_TRUE(bench.controller.onPressedUpdateStart(ZebDeviceType::transmitter));
    ASSERT_EQ(bench.state().totalUpdateNumber, 1);
    // The other set flashes something of its own meanwhile.
    second->sendStatus(StatusItemId::updateFlashedProgress, byteList({0}));
    // The other set's 90 must not show as this run's progress.
    second->sendStatus(StatusItemId::updateFlashedProgress, byteList({90}));
    bench.run(5ms);
    ASSERT_TRUE(bench.controller.updating());
    EXPECT_EQ(bench.state().currentUpdateNumber, 1);
    EXPECT_NE(bench.state().progressPercent, 90);
    bench.runUntilIdle();
    // Still step 1 at the end of the run.
    EXPECT_EQ(bench.state().currentUpdateNumber, 1);
    EXPECT_TRUE(bench.state().transmitterUpdateCompleted);

    // The updated transmitter restarts; the other one of the package's model takes its place.
    bench.run(1000ms);
    // One second on, TX0001 has restarted; the page stays on updating while TX0002, of the same
    // model, is held and ready.
    EXPECT_EQ(bench.state().updateScreen, FirmwareUpdateScreenType::updating);
    EXPECT_EQ(bench.setUuid(), "TX0002");
    EXPECT_EQ(bench.state().transmitterConnectionState, ZebConnectionState::ready);
}

TEST(FirmwareControllerEvents, TheBluetoothPowerOffWaitsUpToThirtySecondsForTheSetToSettle) {
    struct Case {
        const char* label;
        CommunicationType link;
        int neckspeakers;
        // When the registered set turns ready, counted from the request.
        std::optional<std::chrono::milliseconds> readyAt;
        std::optional<std::chrono::milliseconds> goneAt;
        std::optional<bool> answer;  // at 30 s
        // When the callback is expected to run, counted from the request.
        std::chrono::milliseconds answeredAt;
        bool poweredOff;
    };
    // With ready at 27.9 s and gone at 29.5 s the answer is false, so the state when the wait ends
    // decides; ready at 1 s expects the answer at 6 s. No neck speaker answers true at once and a
    // USB set false at once, neither sending a reboot request.
    const Case cases[] = {
        {"ready at 28 s and still at 30 s", CommunicationType::bluetooth, 1, 27'900ms, std::nullopt, true,
         30s, true},
        {"ready at 28 s, gone again", CommunicationType::bluetooth, 1, 27'900ms, 29'500ms, false, 30s, true},
        {"ready early", CommunicationType::bluetooth, 2, 1s, std::nullopt, true, 6s, true},
        {"never back", CommunicationType::bluetooth, 1, std::nullopt, std::nullopt, false, 30s, true},
        {"no neck speaker to switch off", CommunicationType::bluetooth, 0, std::nullopt, std::nullopt, true,
         0s, false},
        {"a set on USB is never switched off", CommunicationType::usb, 1, std::nullopt, std::nullopt, false,
         0s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ControllerEventsBench bench;
        auto tx = bench.emulator->plugSet(Model::xvq50, Region::common);
        bench.start();
        bench.run(4000ms);
        const TavrionModel record(
            {.uuid = QStringLiteral("BT-SET"),
             .model = Model::xvq50,
             .communicationType = c.link,
             .transmitterConnectionState = ZebConnectionState::disconnected,
             .tavrionDevice = ViewModelBench::record(QStringLiteral("TX0001")).tavrionDevice(),
             .numConnectedNeckSpeakers = c.neckspeakers});
        // Registering with true puts the record in the list the controller reads.
        tavrionListManager().registerModel(record, true);
        // Re-registers BT-SET changing only its transmitter state, as a set coming back would.
        const auto setState = [&](ZebConnectionState state) {
            tavrionListManager().registerModel(tavrionListManager()
                                                   .get(QStringLiteral("BT-SET"))
                                                   ->copyWith({.transmitterConnectionState = state}),
                                               true);
        };
        const auto start = bench.clock.now();
        // Timers count from start, taken just above, so 27.9 s here means 27.9 s into the wait.
        if (c.readyAt) bench.clock.singleShot(*c.readyAt, [&] { setState(ZebConnectionState::ready); });
        if (c.goneAt) bench.clock.singleShot(*c.goneAt, [&] { setState(ZebConnectionState::disconnected); });

        std::optional<bool> answer;
        // -1 marks a callback that never ran.
        std::chrono::milliseconds answeredAt{-1};
        bench.controller.requestPowerOffAndMonitorReconnect(record, [&](bool ok) {
            answer = ok;
            answeredAt = bench.clock.now() - start;
        });
        // Forty seconds outrun the 30 s limit, so every case has answered by the checks.
        bench.run(40s);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(answeredAt, c.answeredAt);
        EXPECT_EQ(tx->requestCount(EnmCommand::rebootRequest), c.poweredOff ? 1 : 0);
        if (c.poweredOff) {
            // The power-off goes out as a reboot request with payload 1, the last request the set
            // received.
            EXPECT_EQ(tx->requests().back().payload, byteList({1}));
        }
        // Only a power-off whose answer is false shows the error page; the USB case answers false
        // without one and stays on top.
        const bool failedWait = c.poweredOff && !*c.answer;
        EXPECT_EQ(bench.state().updateScreen,
                  failedWait ? FirmwareUpdateScreenType::error : FirmwareUpdateScreenType::top);
        if (c.poweredOff && *c.answer) {
            // On success the set that was waited for becomes the held set.
            EXPECT_EQ(bench.setUuid(), "BT-SET");
        }
    }
}
