/*
 * Tests how reports from an emulated transmitter turn into listener calls through a TavrionDevice
 * link. It also covers the battery level latch and the handling of a USB bus reset. NotifyBench
 * extends ChainBench with a linked transmitter whose initial chain has already run. Its
 * eventsAfter sends one report and returns only the events that report caused, as strings of the
 * event name, uuid and values. PlainDriver is a non-HID ZebDriver whose reports the test injects
 * through the handler captured by startSequence. UsbBusResetState is a process-wide singleton, so
 * each reset case checks that it ends up idle.
 */
#include "chain_bench.h"
#include "model/drivers/tavrion_device.h"
#include "model/state/usb_bus_reset_state.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A linked, initialized transmitter: every notification test starts from a finished initial chain.
struct NotifyBench : ChainBench {
    // These initializers depend on declaration order: device opens a link to tx, and uuid reads
    // device.
    std::shared_ptr<EmulatedDevice> tx = emulator->plugTransmitter();
    std::shared_ptr<TavrionDevice> device = openLink(tx);
    QString uuid = device->uuid();

    // Running the authentication chain to the end and then clearing the events means tests see
    // only the events their own reports cause.
    NotifyBench() {
        (void)device->authenticationRequest();
        run();
        listener.events.clear();
    }
    QStringList eventsAfter(std::uint8_t command, const QByteArray& payload) {
        listener.events.clear();
        tx->sendReport(command, payload);
        // Ten milliseconds on the bench clock is enough for one report's events in these tests.
        run(10ms);
        return listener.events;
    }
};

// A transport other than USB HID, whose reports the test hands in itself.
class PlainDriver final : public ZebDriver {
public:
    PlainDriver() : ZebDriver(true) {}
    bool send(const QByteArray&) override { return true; }
    // Holds on to the handler so the test can push reports by calling feed.
    void startSequence(ReportHandler handler) override { feed = std::move(handler); }
    QString getUuid() const override { return QStringLiteral("PLAIN"); }
    QString getProductName() const override { return QStringLiteral("plain"); }
    QString productString() const override { return QStringLiteral("Corvana XV-Q50"); }
    ReportHandler feed;
};

}  // namespace

TEST(Notifications, EachValueNotificationReachesItsListenerCallUnscaled) {
    struct Case {
        std::uint8_t command;
        int value;
        const char* event;
    };
    // The value byte is passed through unchanged, e.g. command 0x42 with 255 gives
    // "onNotifyVolumeReceived <uuid> 255".
    const Case cases[] = {
        {0x42, 255, "onNotifyVolumeReceived"},          {0x43, 7, "onNotifySoundModeReceived"},
        {0x45, 3, "onNotifyRearSpeakerVolumeReceived"}, {0x46, 9, "onNotifyChatVolumeReceived"},
        {0x47, 2, "onNotifyBassLevelReceived"},         {0x59, 11, "onNotifyVolumeBalanceReceived"},
        {0x41, 70, "onNotifyBatteryLevelReceived"},
    };
    NotifyBench bench;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(
            bench.eventsAfter(c.command, QByteArray(1, static_cast<char>(c.value))),
            QStringList{QStringLiteral("%1 %2 %3").arg(QLatin1String(c.event), bench.uuid).arg(c.value)});
    }
    EXPECT_TRUE(bench.eventsAfter(0x44, QByteArray(1, '\x01')).isEmpty())
        << "the microphone switch is ignored";
}

TEST(Notifications, TheSelectorByteNamesTheInputAndAnythingElseIsUsb) {
    // Bytes 0 to 3 name an input; any other byte, such as 7, reads as usb, the same as 0.
    const std::pair<int, const char*> cases[] = {
        {0, "usb"}, {1, "hdmi"}, {2, "tv"}, {3, "bluetooth"}, {7, "usb"}};
    NotifyBench bench;
    for (const auto& [byte, input] : cases) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(
            bench.eventsAfter(0x4C, QByteArray(1, static_cast<char>(byte))),
            QStringList{
                QStringLiteral("onNotifySelectorReceived %1 %2").arg(bench.uuid, QLatin1String(input))});
    }
}

TEST(Notifications, AStatusItemReachesTheListenersAndAnUnknownOneNobody) {
    NotifyBench bench;
    bench.tx->sendStatus(0x8B, QByteArray(1, '\x00'));
    bench.run(10ms);
    // The decoded item reaches the listener as an object in lastStatus rather than as an event
    // string, hence the downcast.
    const auto* level = dynamic_cast<const TavrionStatusOPSoundLevel*>(bench.listener.lastStatus.get());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->value, 4);

    bench.listener.events.clear();
    bench.tx->sendStatus(0x8D, QByteArray(1, '\x01'));
    bench.run(10ms);
    EXPECT_TRUE(bench.listener.events.isEmpty());
    // 0x8D is 141, so the log line gives the status id in decimal.
    EXPECT_TRUE(bench.log.contains(QStringLiteral("Invalid ID: 141")));
    // The link goes on with the next frame.
    EXPECT_EQ(bench.eventsAfter(0x42, QByteArray(1, '\x05')).size(), 1);
}

TEST(Notifications, TheDeviceReportsAChangedCustomSlotAsAStatusItem) {
    NotifyBench bench;
    CustomEq eq(QStringLiteral("x"), QList<double>(24, 3.0), SoundMode::custom(7, QStringLiteral("x")));
    // No report is injected here: the emulated device answers the setting with a status item,
    // which the listener sees as slot 2.
    bench.device->setPresetParameterRequest(1, eq);
    bench.run(10ms);
    const auto* custom = dynamic_cast<const TavrionStatusSoundCustom*>(bench.listener.lastStatus.get());
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->no, 2);
    EXPECT_EQ(custom->list.left(3), QByteArray::fromHex("020303"));
}

TEST(Notifications, BatteryReadingsReachTheListenersAsReadWhileTheLatchDecidesTheLevel) {
    NotifyBench bench;
    bench.device->batteryManager().init();  // as on a new link
    // Right after init, a reading is forwarded exactly as read (3), while the manager's own level
    // becomes 5 and no check is started.
    EXPECT_EQ(bench.eventsAfter(0x41, QByteArray(1, '\x03')),
              QStringList{QStringLiteral("onNotifyBatteryLevelReceived %1 3").arg(bench.uuid)});
    EXPECT_EQ(bench.device->batteryManager().level(), 5);
    EXPECT_FALSE(bench.device->batteryManager().checkRunning());

    bench.device->batteryManager().init();
    (void)bench.eventsAfter(0x41, QByteArray(1, '\x32'));
    // A reading of 50 followed by 4 starts a check. The 4 is still forwarded as read, and the
    // check reports level 5 once the 30 s run has passed.
    EXPECT_EQ(bench.eventsAfter(0x41, QByteArray(1, '\x04')),
              QStringList{QStringLiteral("onNotifyBatteryLevelReceived %1 4").arg(bench.uuid)});
    bench.listener.events.clear();
    bench.run(30s);
    EXPECT_EQ(bench.listener.named(QStringLiteral("onNotifyBatteryLevelReceived")),
              QStringList{QStringLiteral("onNotifyBatteryLevelReceived %1 5").arg(bench.uuid)});

    // Latched until the neck speakers are reported gone.
    (void)bench.eventsAfter(0x41, QByteArray(1, '\x5A'));
    // A reading of 90 leaves the latched level at 5. Only a neck-speaker report with byte 0 resets
    // it to -1, after which the next reading sets 90.
    EXPECT_EQ(bench.device->batteryManager().level(), 5);
    bench.tx->connectNeckspeakers(0x00);
    bench.run(10ms);
    EXPECT_EQ(bench.device->batteryManager().level(), -1);
    (void)bench.eventsAfter(0x41, QByteArray(1, '\x5A'));
    EXPECT_EQ(bench.device->batteryManager().level(), 90);
}

TEST(Notifications, ALevelLatchedAfterTheLinkClosedReachesNoListener) {
    NotifyBench bench;
    (void)bench.eventsAfter(0x41, QByteArray(1, '\x32'));
    (void)bench.eventsAfter(0x41, QByteArray(1, '\x04'));
    // The 50-then-4 pair has started a check, and the link is closed before the check ends.
    ASSERT_TRUE(bench.device->batteryManager().checkRunning());
    bench.device->close();
    bench.listener.events.clear();
    bench.run(30s);
    EXPECT_EQ(bench.device->batteryManager().level(), 5);
    EXPECT_TRUE(bench.listener.named(QStringLiteral("onNotifyBatteryLevelReceived")).isEmpty());
    // When the check ends after the close, the level still latches at 5, but the event is only
    // logged because the link no longer has a driver.
    EXPECT_TRUE(bench.log.contains(QStringLiteral("onNotifyBatteryLevelReceived: the link has no driver")));
}

TEST(Notifications, AReceiverConnectIsReportedThenChangesTheLinksNeckSpeakerFlag) {
    NotifyBench bench;
    EXPECT_EQ(bench.eventsAfter(0x40, QByteArray(1, '\x00')),
              QStringList{QStringLiteral("onNotifyReceiverConnectReceived %1 0 0 1").arg(bench.uuid)});
    EXPECT_FALSE(bench.device->neckspeakerConnected());
    const auto events = bench.eventsAfter(0x40, QByteArray(1, '\x83'));
    ASSERT_FALSE(events.isEmpty());
    // Byte 0x83 is reported as "1 1 0" and sets the flag. Other events may follow, so only the
    // first is compared.
    EXPECT_EQ(events.first(), QStringLiteral("onNotifyReceiverConnectReceived %1 1 1 0").arg(bench.uuid));
    EXPECT_TRUE(bench.device->neckspeakerConnected());
}

TEST(UsbBusReset, TheCheckFifteenSecondsLaterGivesUpATransmitterThatDidNotAnswer) {
    struct Case {
        const char* name;
        std::vector<std::chrono::milliseconds> resetsAt;
        bool answers;  // the transmitter answers an initial-information request 2 s after the first reset
        std::chrono::milliseconds givenUpAt;  // 0: never
    };
    // Each reset schedules a check 15 s later. An answer in time prevents any give-up. With two
    // resets 1 s apart, the first check at 15 s ends the link. With three resets, the first check
    // does nothing and the second gives up at 16 s.
    const Case cases[] = {
        {"no answer", {0ms}, false, 15s},
        {"answered in time", {0ms}, true, 0ms},
        {"two resets one second apart: the first check ends it", {0ms, 1s}, false, 15s},
        {"three resets: the first check does nothing", {0ms, 1s, 2s}, false, 16s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NotifyBench bench;
        const auto start = bench.clock.now();
        std::vector<std::pair<std::chrono::milliseconds, QString>> seen;
        bench.listener.during = [&](const QString& event) {
            if (event.startsWith(QStringLiteral("onNotifyUsbBusResetReceived")) ||
                event.startsWith(QStringLiteral("onDisconnected")))
                seen.emplace_back(bench.clock.now() - start, event);
        };
        for (auto at : c.resetsAt) {
            // The offsets are absolute, so the bench runs only the time still left until the next
            // reset.
            bench.run(at - (bench.clock.now() - start));
            bench.tx->announceUsbBusReset();
        }
        if (c.answers) {
            bench.run(2s - (bench.clock.now() - start));
            bench.device->getInitialInformationRequest();
        }
        bench.run(20s);
        int falseReports = 0;
        std::optional<std::chrono::milliseconds> disconnectedAt;
        for (const auto& [at, event] : seen) {
            if (event == QStringLiteral("onNotifyUsbBusResetReceived %1 0").arg(bench.uuid)) ++falseReports;
            if (event == QStringLiteral("onDisconnected transmitter %1").arg(bench.uuid)) disconnectedAt = at;
        }
        // Every reset announcement is reported once with a trailing 1.
        EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                                [](const auto& e) { return e.second.endsWith(QStringLiteral(" 1")); }),
                  static_cast<long>(c.resetsAt.size()));
        // Exactly one report with a trailing 0 appears in every case, whether the link is given up
        // or kept.
        EXPECT_EQ(falseReports, 1);
        if (c.givenUpAt == 0ms) {
            EXPECT_FALSE(disconnectedAt);
            ASSERT_TRUE(bench.listener.lastRecord);
            // A kept link leaves its last record with the transmitter in the ready state.
            EXPECT_EQ(bench.listener.lastRecord->transmitterConnectionState(), ZebConnectionState::ready);
        } else {
            ASSERT_TRUE(disconnectedAt);
            // The check fires 15 s after its reset; the reply of the reset lands a millisecond later.
            EXPECT_GE(*disconnectedAt, c.givenUpAt);
            EXPECT_LT(*disconnectedAt, c.givenUpAt + 10ms);
        }
        // The singleton must end up not resetting, or the next case would start from a leftover
        // state.
        EXPECT_FALSE(UsbBusResetState::instance().isResetting());
    }
}

TEST(UsbBusReset, ALinkOverAnotherTransportChangesNothing) {
    ChainBench bench;
    auto driver = std::make_unique<PlainDriver>();
    PlainDriver& plain = *driver;
    TavrionDevice device(std::move(driver));
    // Constructing the link must call startSequence, or feed would be empty and the report below
    // could not be delivered.
    ASSERT_TRUE(plain.feed);
    plain.feed(EmulatedDevice::buildReport(0x03, QByteArray(1, '\0')));
    bench.run(20s);
    EXPECT_TRUE(bench.listener.named(QStringLiteral("onNotifyUsbBusResetReceived")).isEmpty());
    EXPECT_FALSE(UsbBusResetState::instance().isResetting());
    // Neither an event, a resetting state nor a counted reset appears, even after 20 s.
    EXPECT_EQ(UsbBusResetState::instance().resetCount(), 0);
}
