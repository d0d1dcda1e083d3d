/*
 * Checks HID discovery by the USB HID manager's monitor. Each poll lists the emulated devices,
 * opens the transmitters and receivers it accepts, authenticates them and starts the initial
 * exchange, and reports connects and disconnects to the manager's listeners. The bench drives an
 * emulator of plugged devices, a manual clock and a log. Transmitter links go into the monitor's
 * repository, while one receiver at a time is held in UsbHidReceiverRepository. Tests compare the
 * commands each device was sent and their keys, the listener events, open counts and log lines.
 */
#include "device_bench.h"
#include "model/drivers/tavrion_device.h"
#include "model/managers/usb_hid_manager.h"
#include "model/repositories/usb_hid_receiver_repository.h"
#include "model/utils/protocol_constants.h"
#include "model/utils/protocol_utils.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// The repository of transmitter links kept by the HID manager's monitor; an entry there means the
// transmitter is linked.
UsbHidDeviceRepository& transmitters() {
    return UsbHidManager::instance().monitor().repository();
}

// Keeps only connect and disconnect events, in order, so sequences can be compared without the
// events of the initial exchange.
QStringList connectionEvents(const RecordingListener& listener) {
    QStringList found;
    for (const auto& e : listener.events)
        if (e.startsWith(QStringLiteral("onConnected")) || e.startsWith(QStringLiteral("onDisconnected")))
            found << e;
    return found;
}
}  // namespace

TEST(HidDiscovery, DiscoveryAuthenticatesAndAsksTheInitialInformationUnderTheRightKey) {
    DeviceBench bench;
    auto tx = bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q50"), QStringLiteral("SN42"));
    // The seed the emulator returns in its authentication response; the key of the next request
    // must be derived from it.
    tx->seed = {0xA0, 0x0B, 0xC0, 0xDE};
    tx->faults.unanswered = {0x20};  // the chain stops here
    bench.start();

    // Only two events arrive because command 0x20 is never answered.
    EXPECT_EQ(bench.listener.events, (QStringList{QStringLiteral("onConnected transmitter SN42"),
                                                  QStringLiteral("onAuthenticationResponseReceived SN42")}));
    ASSERT_EQ(tx->requests().size(), 2u);
    EXPECT_EQ(tx->requests()[0].command, 0x01);
    // Authentication goes out with key 0; every later request carries calculateKey of the counter
    // taken from the four seed bytes.
    EXPECT_EQ(tx->requests()[0].key, 0);
    EXPECT_EQ(tx->requests()[1].command, 0x20);
    EXPECT_EQ(tx->requests()[1].key,
              ProtocolUtils::calculateKey(ProtocolUtils::keyCounterFromSeed(0xA0, 0x0B, 0xC0, 0xDE)));
    EXPECT_TRUE(tx->frameErrors().isEmpty()) << tx->frameErrors().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(bench.log.lines().contains(QStringLiteral("TX: Connected: ") + tx->info().describe()));
    EXPECT_TRUE(bench.log.lines().contains(QStringLiteral("Send: 00 00 02 00 01 03")));
    // The received frame is logged with the four seed bytes masked as ** and the byte at report
    // offset 8 in two hex digits. The expected byte is taken from the emulator's own report
    // builder.
    EXPECT_TRUE(bench.log.lines().contains(
        QStringLiteral("Recv: 01 00 04 02 ** ** ** ** %1")
            .arg(EmulatedDevice::buildReport(0x02, QByteArray::fromHex("a00bc0de")).at(8) & 0xFF, 2, 16,
                 QLatin1Char('0'))));
    ASSERT_EQ(transmitters().entries().size(), 1u);
    EXPECT_EQ(transmitters().entries()[0].device->uuid(), QStringLiteral("SN42"));
}

// Two of these devices are refused. They are rejected from the listing alone, since the stranger
// is never opened.
TEST(HidDiscovery, OnlyOurTransmittersAndReceiversAreLinked) {
    DeviceBench bench;
    bench.emulator->plug({0x1234, kProductIdFirstModel, QStringLiteral("Corvana XV-Q20"), {}, {}},
                         EmulatedDevice::Role::transmitter);
    auto stranger = bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q55"));
    auto first = bench.emulator->plugTransmitter(QStringLiteral("Whatever"), {}, kProductIdFirstModel);
    bench.start();
    // A transmitter plugged without a serial number is named "UUID-" followed by its product name.
    EXPECT_EQ(connectionEvents(bench.listener),
              QStringList{QStringLiteral("onConnected transmitter UUID-Whatever")});
    EXPECT_EQ(stranger->openCount(), 0);
    EXPECT_EQ(first->openCount(), 1);
}

// A failed open still produces a connect followed by a disconnect on every poll, and nothing
// enters the repository.
TEST(HidDiscovery, ATransmitterThatCannotBeOpenedIsAnnouncedAndWithdrawnAtEveryPoll) {
    DeviceBench bench;
    auto tx = bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q50"), QStringLiteral("SN1"));
    tx->faults.failOpen = true;
    bench.start();
    bench.nextPoll();
    const QStringList onePoll{QStringLiteral("onConnected transmitter SN1"),
                              QStringLiteral("onDisconnected transmitter SN1")};
    EXPECT_EQ(connectionEvents(bench.listener), onePoll + onePoll);
    EXPECT_TRUE(transmitters().entries().empty());
    EXPECT_TRUE(bench.log.contains(
        QStringLiteral("TX: Failed to open %1: emulated open failure").arg(tx->info().path)));

    tx->faults.failOpen = false;
    bench.nextPoll();
    // Once opening succeeds, the next poll adds one connect, links the transmitter and
    // authenticates it.
    EXPECT_EQ(connectionEvents(bench.listener),
              onePoll + onePoll + QStringList{QStringLiteral("onConnected transmitter SN1")});
    EXPECT_EQ(transmitters().entries().size(), 1u);
    EXPECT_TRUE(tx->authenticated());
}

TEST(HidDiscovery, AReceiverIsHeldUntilNoReceiverIsListed) {
    DeviceBench bench;
    auto first = bench.emulator->plugReceiver();
    bench.start();
    auto& held = UsbHidReceiverRepository::instance();
    ASSERT_TRUE(held.hidDevice.has_value());
    const auto link = held.device;
    // A receiver is sent authentication (0x01) and then 0x12.
    EXPECT_EQ(first->requestedCommands(), (std::vector<std::uint8_t>{0x01, 0x12}));

    auto second = bench.emulator->plugReceiver();
    bench.nextPoll();
    bench.nextPoll();
    EXPECT_EQ(held.device, link) << "another receiver listed beside the held one changes nothing";
    EXPECT_EQ(held.hidDevice->path, first->info().path);
    // While one receiver is held, a second listed receiver is never opened.
    EXPECT_EQ(second->openCount(), 0);

    // The held one leaves while the other stays listed: its link is lost, so it is released at once
    // and the next poll takes the other one.
    first->setPresent(false);
    // runDue runs only what is already due without reaching the next poll, so the release below
    // comes from the lost link, not from a poll.
    bench.clock.runDue();
    EXPECT_FALSE(held.hidDevice.has_value());
    EXPECT_EQ(link->zebDriver(), nullptr) << "the released receiver's link is closed";
    bench.nextPoll();
    ASSERT_TRUE(held.hidDevice.has_value());
    EXPECT_EQ(held.hidDevice->path, second->info().path);
    EXPECT_EQ(second->openCount(), 1);

    second->setPresent(false);
    bench.nextPoll();
    EXPECT_FALSE(held.hidDevice.has_value());
    EXPECT_EQ(held.device, nullptr);
    // Receivers are named by their HID path in the events, not by a serial number.
    EXPECT_EQ(connectionEvents(bench.listener),
              (QStringList{QStringLiteral("onConnected neckspeaker ") + first->info().path,
                           QStringLiteral("onDisconnected neckspeaker ") + first->info().path,
                           QStringLiteral("onConnected neckspeaker ") + second->info().path,
                           QStringLiteral("onDisconnected neckspeaker ") + second->info().path}));
}

TEST(HidDiscovery, AReceiverThatCannotBeOpenedIsReleasedAndTriedAgain) {
    DeviceBench bench;
    auto rx = bench.emulator->plugReceiver();
    rx->faults.failOpen = true;
    bench.start();
    auto& held = UsbHidReceiverRepository::instance();
    // A receiver whose open fails is not held, so the next poll can try it again.
    EXPECT_FALSE(held.hidDevice.has_value());
    EXPECT_EQ(held.device, nullptr);
    rx->faults.failOpen = false;
    bench.nextPoll();
    // The failed open is still announced and withdrawn before the successful one connects.
    EXPECT_EQ(connectionEvents(bench.listener),
              (QStringList{QStringLiteral("onConnected neckspeaker ") + rx->info().path,
                           QStringLiteral("onDisconnected neckspeaker ") + rx->info().path,
                           QStringLiteral("onConnected neckspeaker ") + rx->info().path}));
    ASSERT_NE(held.device, nullptr);
    EXPECT_TRUE(rx->authenticated());
}

TEST(HidDiscovery, AReturningTransmitterGetsANewLinkAndCounter) {
    DeviceBench bench;
    auto tx = bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q20S"), {}, kProductIdTransmitter2);
    tx->faults.unanswered = {0x20};  // the chain stops here
    bench.start();
    // Kept so the test can check later that the returning transmitter gets a different link
    // object.
    const auto oldLink = transmitters().entries().at(0).device;

    tx->setPresent(false);
    bench.nextPoll();
    EXPECT_TRUE(transmitters().entries().empty());
    EXPECT_EQ(oldLink->zebDriver(), nullptr);
    // The poll after the unplug drops the entry, closes the old link's driver and logs the
    // disconnect.
    EXPECT_TRUE(bench.log.contains(QStringLiteral("receive: Disconnected (device disconnected)")));

    tx->seed = {0x55, 0x66, 0x77, 0x88};
    tx->setPresent(true);
    bench.nextPoll();
    bench.settle();
    ASSERT_EQ(transmitters().entries().size(), 1u);
    EXPECT_NE(transmitters().entries()[0].device, oldLink);
    EXPECT_EQ(tx->openCount(), 2);
    // Each visit runs authentication then 0x20, so two opens give the sequence twice.
    EXPECT_EQ(tx->requestedCommands(), (std::vector<std::uint8_t>{0x01, 0x20, 0x01, 0x20}));
    // Request 3 is the second visit's 0x20; its key must come from the new seed, not the old
    // counter.
    EXPECT_EQ(tx->requests()[3].key,
              ProtocolUtils::calculateKey(ProtocolUtils::keyCounterFromSeed(0x55, 0x66, 0x77, 0x88)));
    EXPECT_TRUE(tx->frameErrors().isEmpty());
    const QString uuid = QStringLiteral("UUID-Corvana XV-Q20S");
    EXPECT_EQ(connectionEvents(bench.listener),
              (QStringList{"onConnected transmitter " + uuid, "onDisconnected transmitter " + uuid,
                           "onConnected transmitter " + uuid}));
    EXPECT_EQ(bench.listener.named(QStringLiteral("onAuthenticationResponseReceived")).size(), 2);
}

// A cable re-seated or a hub reset: the device is pulled and put back between two polls, so no poll
// ever misses it; its old endpoint is dead all the same.
TEST(HidDiscovery, AReplugWithinOnePollEndsTheLinkAndTheNextPollMakesANewOne) {
    // Runs the same replug check for a transmitter set and a receiver.
    struct Case {
        const char* what;
        bool receiver;
    };
    for (const Case& c : {Case{"transmitter", false}, Case{"receiver", true}}) {
        SCOPED_TRACE(c.what);
        DeviceBench bench;
        // plugSet answers the whole initial exchange, which is why at least ten commands are
        // expected for a transmitter.
        auto device = c.receiver ? bench.emulator->plugReceiver() : bench.emulator->plugSet(Model::xvq50);
        // Returns whatever link is currently held for the device's role, or null when none is.
        const auto heldLink = [&]() -> std::shared_ptr<TavrionDevice> {
            if (c.receiver) return UsbHidReceiverRepository::instance().device;
            return transmitters().entries().empty() ? nullptr : transmitters().entries().front().device;
        };
        bench.start();
        const auto type = QLatin1String(c.receiver ? "neckspeaker " : "transmitter ");
        const QString uuid = c.receiver ? device->info().path : device->info().serialNumber;
        const std::vector<std::uint8_t> initialChain = device->requestedCommands();
        // The initial chain is recorded so the commands sent after the replug can be compared with
        // it.
        ASSERT_GE(initialChain.size(), c.receiver ? 2u : 10u) << "the whole initial exchange ran";
        const auto oldLink = heldLink();
        ASSERT_NE(oldLink, nullptr);

        bench.clock.advance(450ms);  // halfway to the next poll
        device->seed = {0x55, 0x66, 0x77, 0x88};
        // The replug falls between two polls, so no listing ever misses the device; only the lost
        // link can end the old one.
        device->replug();
        bench.clock.runDue();
        EXPECT_EQ(oldLink->zebDriver(), nullptr) << "the lost link is closed at once";
        EXPECT_EQ(heldLink(), nullptr);
        EXPECT_EQ(connectionEvents(bench.listener),
                  (QStringList{"onConnected " + type + uuid, "onDisconnected " + type + uuid}));

        bench.clock.advance(500ms);  // the next poll lists the device as it never stopped doing
        bench.settle();
        const auto newLink = heldLink();
        ASSERT_NE(newLink, nullptr);
        EXPECT_NE(newLink, oldLink);
        EXPECT_EQ(device->openCount(), 2);
        // The first endpoint was closed, not just abandoned.
        EXPECT_EQ(device->openEndpoints(), 1) << "the dead endpoint was released";
        const std::vector<std::uint8_t> all = device->requestedCommands();
        // The commands after the first run must repeat the initial chain exactly.
        EXPECT_EQ(std::vector<std::uint8_t>(all.begin() + static_cast<long>(initialChain.size()), all.end()),
                  initialChain)
            << "a new authentication and the whole initial exchange again";
        ASSERT_GT(all.size(), initialChain.size() + 1);
        // Index initialChain.size() + 1 is the second request of the new run, the first one after
        // authentication. For a receiver whose chain is 0x01, 0x12 (size 2), that is request 3,
        // and its key must come from the new seed.
        EXPECT_EQ(device->requests()[initialChain.size() + 1].key,
                  ProtocolUtils::calculateKey(ProtocolUtils::keyCounterFromSeed(0x55, 0x66, 0x77, 0x88)));
        EXPECT_TRUE(device->frameErrors().isEmpty())
            << device->frameErrors().join(QLatin1Char('\n')).toStdString();
        // Nothing was written to the dead endpoint.
        EXPECT_FALSE(bench.log.contains(QStringLiteral("write failed")));
        EXPECT_EQ(connectionEvents(bench.listener),
                  (QStringList{"onConnected " + type + uuid, "onDisconnected " + type + uuid,
                               "onConnected " + type + uuid}));
    }
}

TEST(HidDiscovery, AFailedListingCostsOnePollOnly) {
    DeviceBench bench;
    bench.emulator->failEnumeration = true;
    bench.start();
    EXPECT_TRUE(bench.log.contains(QStringLiteral("HID enumeration failed: emulated enumeration failure")));
    bench.emulator->failEnumeration = false;
    bench.emulator->plugTransmitter();
    bench.nextPoll();
    // Two enumerations: the failed one and the one on the next poll, which links the transmitter
    // at once.
    EXPECT_EQ(bench.emulator->enumerationCount(), 2);
    EXPECT_EQ(transmitters().entries().size(), 1u);
}

TEST(HidDiscovery, PollsComeOnceASecondAndStartIsIdempotent) {
    DeviceBench bench;
    // The second start adds no poll: after runDue only one enumeration has run.
    tavrionManager().start();
    tavrionManager().start();
    bench.clock.runDue();
    EXPECT_EQ(bench.emulator->enumerationCount(), 1);
    bench.clock.advance(999ms);
    EXPECT_EQ(bench.emulator->enumerationCount(), 1);
    bench.clock.advance(1ms);
    EXPECT_EQ(bench.emulator->enumerationCount(), 2);
    bench.clock.advance(10s);
    // Polls come at 1000 ms steps, so 10 s more adds ten enumerations to the two already made, 12
    // in all.
    EXPECT_EQ(bench.emulator->enumerationCount(), 12);
}

TEST(HidDiscovery, ConnectEventsBeforeAnyListenerAreLost) {
    DeviceBench bench;
    // With the listener removed before start, the first poll's connect goes to nobody and is not
    // replayed when the listener is added back.
    tavrionManager().removeListener(&bench.listener);
    bench.emulator->plugTransmitter();
    bench.start();
    tavrionManager().addListener(&bench.listener);
    // The next poll reports nothing either, since the transmitter is still linked.
    bench.nextPoll();
    EXPECT_TRUE(connectionEvents(bench.listener).isEmpty());
}
