/*
 * Drives a TavrionDevice link against an emulated transmitter or receiver opened directly, without
 * discovery, and checks the protocol rules under the request methods. Authentication frames carry
 * key 0; each later frame takes the next key from a counter the device seeds, so keyAfterSeed
 * predicts the key of the n-th keyed request. Replies are awaited in a queue with a 3000 ms
 * time-out. Only the latest armed wait's expiry acts, and it clears the queue and authenticates
 * again. Other cases cover resuming the start-up chain, receiver connection changes, closing,
 * malformed or oversized frames, and late, duplicated or unwritten frames.
 */
#include "model/drivers/tavrion_device.h"
#include "device_bench.h"
#include "model/utils/protocol_constants.h"
#include "model/utils/protocol_utils.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// A link made directly on an emulated endpoint, without discovery.
struct LinkBench : DeviceBench {
    std::shared_ptr<EmulatedDevice> device;
    std::shared_ptr<TavrionDevice> link;

    // false plugs a receiver instead; either way the link is opened but not yet authenticated.
    explicit LinkBench(bool transmitter = true) {
        device = transmitter ? emulator->plugTransmitter() : emulator->plugReceiver();
        link = openLink(device);
    }
    // Authenticates and lets the reply arrive.
    void authenticate() {
        // An ASSERT inside a void helper only returns from authenticate, so the calling test goes
        // on unless it checks for a fatal failure.
        ASSERT_TRUE(link->authenticationRequest());
        settle();
    }
    // Expected key of the request sent requestsSince keyed requests after authentication: the
    // counter derived from the four seed bytes, plus that count, put through calculateKey. A count
    // of 0 gives the first request after the seed.
    [[nodiscard]] std::uint16_t keyAfterSeed(int requestsSince) const {
        const auto& s = device->seed;
        return ProtocolUtils::calculateKey(ProtocolUtils::keyCounterFromSeed(s[0], s[1], s[2], s[3]) +
                                           static_cast<std::uint32_t>(requestsSince));
    }
};
}  // namespace

TEST(DeviceLink, AuthenticationIsSixBytesBehindReportIdAndKeepsTheCounter) {
    LinkBench bench;
    // Drops the first authentication reply so that wait is still open when the second
    // authentication is sent.
    bench.device->faults.dropReplies = 1;
    ASSERT_TRUE(bench.link->authenticationRequest());
    ASSERT_TRUE(bench.link->authenticationRequest());
    ASSERT_EQ(bench.device->rawReports().size(), 2u);
    // Both carry key 0: authentication never advances the counter.
    EXPECT_EQ(bench.device->rawReports()[0].toHex(' '), QByteArray("81 00 00 02 00 01 03"));
    // A repeated authentication is byte-for-byte identical.
    EXPECT_EQ(bench.device->rawReports()[1], bench.device->rawReports()[0]);
    // The log shows the frame without its leading report-id byte.
    EXPECT_TRUE(bench.log.lines().contains(QStringLiteral("Send: 00 00 02 00 01 03")));
    // Two authentications armed the same reply, yet it is queued once.
    EXPECT_EQ(bench.link->awaitedReplies(), std::vector<EnmCommand>{EnmCommand::authenticationResponse});
}

TEST(DeviceLink, FirstRequestAfterAuthenticationUsesTheKeyOfTheSeededCounter) {
    LinkBench bench;
    bench.device->seed = {0x01, 0x02, 0x03, 0xF0};  // last byte plus the constant passes 255
    // Leaving the initial information unanswered stops the start-up chain there, so exactly two
    // requests exist when the checks run.
    bench.device->faults.unanswered = {commandId(EnmCommand::getInitialInformationRequest)};
    bench.authenticate();
    // The transmitter link went on with the initial information, under the key the device expects.
    ASSERT_EQ(bench.device->requests().size(), 2u);
    EXPECT_EQ(bench.device->requests()[1].command, commandId(EnmCommand::getInitialInformationRequest));
    // The first keyed request after authentication uses count 0 and the next one count 1.
    EXPECT_EQ(bench.device->requests()[1].key, bench.keyAfterSeed(0));
    bench.link->getReceiverVersionRequest();
    EXPECT_EQ(bench.device->requests()[2].key, bench.keyAfterSeed(1));
    EXPECT_TRUE(bench.device->frameErrors().isEmpty())
        << bench.device->frameErrors().join(QLatin1Char('\n')).toStdString();
    // The seed bytes, written as a hex dump would show them, must not appear in the log.
    EXPECT_FALSE(bench.log.contains(QStringLiteral("01 02 03 f0"))) << "the seed is never logged";
}

TEST(DeviceLink, OnlyTheAuthenticationGoesOutWithKeyZero) {
    // Under this seed the digest of the sixth key after it, slot 2's parameters in the start-up chain,
    // begins with two zero bytes.
    LinkBench bench;
    bench.device->seed = {0xCD, 0xBB, 0x13, 0x16};
    bench.authenticate();
    // The start-up chain can need several settle rounds; ten bounds the loop should it never
    // finish.
    for (int i = 0; i < 10 && !bench.link->initialized(); ++i) bench.settle();
    EXPECT_TRUE(bench.link->initialized()) << "the whole start-up chain was accepted";
    EXPECT_TRUE(bench.device->frameErrors().isEmpty())
        << bench.device->frameErrors().join(QLatin1Char('\n')).toStdString();
    const auto& requests = bench.device->requests();
    ASSERT_GT(requests.size(), 7u);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        // Key zero marks authentication and nothing else, for every request of the chain.
        EXPECT_EQ(requests[i].key == 0, requests[i].command == commandId(EnmCommand::authenticationRequest));
    }
    // The edge itself: the sixth keyed request is slot 2's parameters, keyed in place of zero.
    EXPECT_EQ(requests[6].command, commandId(EnmCommand::getPresetParameterRequest));
    // Index 0 is the authentication, so index 6 is the sixth keyed request, count 5 in
    // keyAfterSeed.
    EXPECT_EQ(requests[6].payload, QByteArray(1, '\x02'));
    EXPECT_EQ(requests[6].key, kKeyInPlaceOfZero);
    // calculateKey itself yields kKeyInPlaceOfZero for this count, so the test's prediction and
    // the key the link sent agree.
    EXPECT_EQ(requests[6].key, bench.keyAfterSeed(5));
}

TEST(DeviceLink, AReArmedWaitIsAwaitedOnce) {
    LinkBench bench(false);  // a receiver reports each awaited version reply to the listeners
    bench.authenticate();    // asks the version once by itself
    bench.listener.events.clear();
    // Two sends of the same query arm one wait, while the emulator answers both.
    bench.link->getReceiverVersionRequest();
    bench.link->getReceiverVersionRequest();
    EXPECT_EQ(bench.link->awaitedReplies(), std::vector<EnmCommand>{EnmCommand::getReceiverVersionResponse});
    bench.settle();  // two replies arrive; only the first was awaited
    // The second reply finds no wait and reaches no listener.
    EXPECT_EQ(bench.listener.named(QStringLiteral("onGetNeckspeakerVersionResponseReceived")).size(), 1);
    EXPECT_TRUE(bench.link->awaitedReplies().empty());
    // 10 s passes the 3000 ms time-out; with the queue empty, nothing expires.
    bench.clock.advance(10s);
    EXPECT_EQ(bench.device->requestCount(EnmCommand::authenticationRequest), 1) << "no time-out followed";
}

// Timeline: the volume wait is armed at 0 s and the bass wait at 1 s. At 3 s the volume wait runs
// out but a newer wait exists, so nothing happens. At 4 s the bass wait, 3 s old, runs out; the
// link clears the queue and authenticates again.
TEST(DeviceLink, AStaleTimeOutDoesNothing) {
    LinkBench bench;
    bench.authenticate();
    bench.device->faults.unanswered = {commandId(EnmCommand::setVolumeRequest),
                                       commandId(EnmCommand::setBassLevelRequest)};
    bench.link->request(EnmCommand::setVolumeRequest, QByteArray(1, '\x10'));  // its reply never comes
    bench.clock.advance(1s);
    bench.link->request(EnmCommand::setBassLevelRequest, QByteArray(1, '\x02'));
    bench.clock.advance(2s);  // the first wait runs out, but a newer one was armed since
    // Still one authentication, the one from authenticate().
    EXPECT_EQ(bench.device->requestCount(EnmCommand::authenticationRequest), 1);
    EXPECT_EQ(bench.link->awaitedReplies(),
              (std::vector<EnmCommand>{EnmCommand::setVolumeResponse, EnmCommand::setBassLevelResponse}));
    bench.clock.advance(1s);  // the newer wait runs out: queue cleared, authentication again
    EXPECT_EQ(bench.device->requestCount(EnmCommand::authenticationRequest), 2);
}

TEST(DeviceLink, ATimeOutClearsTheQueueAndAuthenticatesAgain) {
    LinkBench bench;
    bench.authenticate();
    bench.device->faults.unanswered = {commandId(EnmCommand::setVolumeRequest)};
    bench.link->request(EnmCommand::setVolumeRequest, QByteArray(1, '\x10'));
    // One millisecond short of 3000 ms nothing happens; the expiry fires exactly at 3000.
    bench.clock.advance(2999ms);
    EXPECT_EQ(bench.device->requestCount(EnmCommand::authenticationRequest), 1);
    bench.clock.advance(1ms);
    EXPECT_EQ(bench.device->requestCount(EnmCommand::authenticationRequest), 2);
    // The cleared queue now holds only the new authentication's wait.
    EXPECT_EQ(bench.link->awaitedReplies(), std::vector<EnmCommand>{EnmCommand::authenticationResponse});
    EXPECT_TRUE(bench.log.contains(QStringLiteral("No reply EnmCommand.setVolumeResponse within 3000 ms")));
    // The new seed re-synchronises both sides; the lost request is not repeated.
    bench.settle();
    bench.link->request(EnmCommand::setVolumeRequest, QByteArray(1, '\x11'));
    // The request goes out and, as the next check shows, is accepted, so link and device agree on
    // the key again.
    EXPECT_EQ(bench.device->requests().back().payload, QByteArray(1, '\x11'));
    EXPECT_TRUE(bench.device->frameErrors().isEmpty());
}

TEST(DeviceLink, AReAuthenticationOfARunningLinkResumesOnlyAnUnfinishedChain) {
    struct Case {
        const char* name;
        bool initialized;
        int initialInformationRequests;
    };
    // After a time-out the link authenticates again. An unfinished start-up chain restarts with a
    // second initial information request; a finished one does not.
    const Case cases[] = {{"chain unfinished", false, 2}, {"chain finished", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkBench bench;
        // The name query is never answered, so its wait expires after 3 s.
        bench.device->faults.unanswered = {commandId(EnmCommand::getPresetNameRequest)};
        bench.authenticate();
        bench.link->setTransmitterConnected(true);  // the first initial information has been delivered
        if (c.initialized) bench.link->setInitialized(true);
        bench.link->request(EnmCommand::getPresetNameRequest, QByteArray::fromHex("0100"));
        bench.clock.advance(3s);
        bench.settle();
        EXPECT_EQ(bench.device->requestCount(EnmCommand::authenticationRequest), 2);
        EXPECT_EQ(bench.device->requestCount(EnmCommand::getInitialInformationRequest),
                  c.initialInformationRequests);
        // Across both authentications exactly one authentication event reaches the listener.
        EXPECT_EQ(bench.listener.named(QStringLiteral("onAuthenticationResponseReceived")).size(), 1);
        EXPECT_TRUE(bench.device->frameErrors().isEmpty());
    }
}

TEST(DeviceLink, ReceiverConnectionChangeDrivesTheChain) {
    struct Case {
        const char* name;
        bool connectedBefore;
        bool initialized;
        std::uint8_t status;
        std::vector<std::uint8_t> requests;
        bool connectedAfter;
    };
    // Bits 0 and 1 of the status count as connected: 0x80 leaves the link disconnected, 0x81
    // connected. In these rows a link not connected before sends 0x20 whatever the status,
    // followed by 0x12 in the initialized row. A link still connected sends 0x12 only once
    // initialized, and one that loses the neck speaker sends nothing.
    const Case cases[] = {
        {"first neck speaker arrives", false, false, 0x01, {0x20}, true},
        {"second bit alone counts", false, false, 0x02, {0x20}, true},
        {"arrives on an initialized link", false, true, 0x81, {0x20, 0x12}, true},
        {"still connected, initialized", true, true, 0x03, {0x12}, true},
        {"still connected, chain running", true, false, 0x01, {}, true},
        {"gone", true, true, 0x80, {}, false},
        {"none before, none now", false, false, 0x00, {0x20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkBench bench;
        // Keeps the start-up chain from running on, so only the requests caused by the status
        // change are counted.
        bench.device->faults.unanswered = {commandId(EnmCommand::getInitialInformationRequest)};
        bench.authenticate();
        bench.link->setTransmitterConnected(true);
        bench.link->setNeckspeakerConnected(c.connectedBefore);
        if (c.initialized) bench.link->setInitialized(true);
        // Index from which the status change's requests are collected.
        const auto before = bench.device->requests().size();
        bench.link->handleReceiverConnectionChange(c.status);
        std::vector<std::uint8_t> sent;
        for (auto i = before; i < bench.device->requests().size(); ++i)
            sent.push_back(bench.device->requests()[i].command);
        EXPECT_EQ(sent, c.requests);
        EXPECT_EQ(bench.link->neckspeakerConnected(), c.connectedAfter);
    }
}

TEST(DeviceLink, AClosedLinkSendsNothingAndItsTimeOutArmsNoWait) {
    LinkBench bench;
    bench.authenticate();
    bench.link->setTransmitterConnected(true);
    bench.device->faults.unanswered = {commandId(EnmCommand::setVolumeRequest)};
    bench.link->request(EnmCommand::setVolumeRequest, QByteArray(1, '\x10'));
    // Closing with a wait armed releases the driver, the connection flag, the open endpoint and
    // the uuid.
    bench.link->close();
    EXPECT_EQ(bench.link->zebDriver(), nullptr);
    EXPECT_FALSE(bench.link->transmitterConnected());
    EXPECT_EQ(bench.device->openEndpoints(), 0);
    EXPECT_EQ(bench.link->uuid(), QString());
    // sendRequest refuses rather than write to a missing transport.
    EXPECT_FALSE(bench.link->sendRequest(EnmCommand::setVolumeRequest, QByteArray(1, '\x11')));
    bench.clock.advance(3s);  // the armed wait runs out into a link without transport
    EXPECT_TRUE(bench.link->awaitedReplies().empty());
    // The expiry left no timer behind: it armed no authentication wait on the closed link.
    EXPECT_EQ(bench.clock.pendingCount(), 0u);
    EXPECT_TRUE(bench.log.contains(QStringLiteral("sendRequest: the link is closed")));
}

TEST(DeviceLink, ReceiverLinkAuthenticatesAndReportsItsVersion) {
    LinkBench bench(false);
    // clientId shows up as the last field of the version event.
    bench.device->clientId = 3;
    bench.authenticate();
    // A receiver link asks for its version right after authentication and nothing more, and
    // initialized stays false.
    EXPECT_EQ(bench.device->requestedCommands(), (std::vector<std::uint8_t>{0x01, 0x12}));
    EXPECT_EQ(bench.listener.events,
              QStringList{
                  QStringLiteral("onGetNeckspeakerVersionResponseReceived %1 neckspeaker 110 220 33000001 3")
                      .arg(bench.device->info().path)});
    EXPECT_FALSE(bench.link->initialized());
    EXPECT_TRUE(bench.device->frameErrors().isEmpty());
}

TEST(DeviceLink, ReceiverVersionWithMalformedTextReachesNoListener) {
    LinkBench bench(false);
    // A 0xff byte in front of the digits makes the text malformed, so no event is sent and the
    // problem is logged.
    bench.device->receiverVersionText = QByteArray::fromHex("ff") + QByteArray(
                                                                        "10220"
                                                                        "33000001");
    bench.authenticate();
    EXPECT_TRUE(bench.listener.events.isEmpty());
    EXPECT_TRUE(bench.log.contains(QStringLiteral("Receiver version response holds malformed text")));
    // The link goes on with the next report.
    bench.device->receiverVersionText = QByteArrayLiteral(
        "110220"
        "33000001");
    // A well-formed text on the next request reaches the listener once, so the earlier failure
    // left nothing blocked.
    bench.link->getReceiverVersionRequest();
    bench.settle();
    EXPECT_EQ(bench.listener.events.size(), 1);
}

TEST(DeviceLink, AFrameWhoseLengthPointsPastTheReportIsNotDecoded) {
    LinkBench bench(false);
    bench.authenticate();
    bench.listener.events.clear();
    // The emulator's own reply is dropped so that only the forged report arrives.
    bench.device->faults.dropReplies = 1;
    bench.link->getReceiverVersionRequest();
    QByteArray report = EmulatedDevice::buildReport(0x13, QByteArray(35, '1'));
    // Byte 2 is the frame's length byte, as the log line below confirms; 200 points past the
    // 64-byte report.
    report[2] = static_cast<char>(200);
    bench.device->sendRawReport(report);
    bench.settle();
    EXPECT_TRUE(bench.listener.events.isEmpty());
    // The forged frame is not taken as the reply, so the wait stays armed.
    EXPECT_EQ(bench.link->awaitedReplies(), std::vector<EnmCommand>{EnmCommand::getReceiverVersionResponse});
    EXPECT_TRUE(bench.log.contains(
        QStringLiteral("Frame dropped: its length byte 200 points past the 64-byte report")));
}

TEST(DeviceLink, ALateReplyIsNoLongerAwaited) {
    LinkBench bench(false);
    bench.authenticate();
    bench.listener.events.clear();
    // 3500 ms exceeds the 3000 ms time-out. At 3 s the queue is cleared and authentication is
    // sent, its reply taking 1 ms; within the next 600 ms the version reply arrives and meets no
    // wait.
    bench.device->faults.replyDelay = 3500ms;
    bench.link->getReceiverVersionRequest();
    bench.clock.advance(3s);  // time-out: queue cleared, authentication sent
    bench.device->faults.replyDelay = 1ms;
    bench.clock.advance(600ms);  // the late version reply arrives after its wait was cleared
    EXPECT_TRUE(bench.listener.named(QStringLiteral("onGetNeckspeakerVersionResponseReceived")).isEmpty());
}

TEST(DeviceLink, AFrameThatCannotBeWrittenStillUsesUpItsKey) {
    LinkBench bench;
    bench.authenticate();  // the initial information request took key 0 after the seed
    bench.device->faults.failWrites = true;
    // The write fails, yet the link still uses up the next key.
    EXPECT_FALSE(bench.link->sendRequest(EnmCommand::setVolumeRequest, QByteArray(1, '\x10')));
    EXPECT_TRUE(bench.log.contains(QStringLiteral("send: write failed (emulated write failure)")));
    bench.device->faults.failWrites = false;
    bench.link->request(EnmCommand::setVolumeRequest, QByteArray(1, '\x11'));
    // The device still expects the lost frame's key and drops this one, until the wait's expiry
    // authenticates again and both sides start over from a new seed.
    EXPECT_EQ(bench.device->frameErrors(),
              QStringList{QStringLiteral("command 0x22 with an unexpected key")});
    // The wait armed by the rejected request expires, authentication runs again, and settle
    // delivers the new seed.
    bench.clock.advance(3s);
    bench.settle();
    bench.link->request(EnmCommand::setVolumeRequest, QByteArray(1, '\x12'));
    // The error count stays at one: the request under the new seed is accepted.
    EXPECT_EQ(bench.device->frameErrors().size(), 1);
    EXPECT_EQ(bench.device->requests().back().payload, QByteArray(1, '\x12'));
}

TEST(DeviceLink, ADuplicatedReplyIsHandledOnce) {
    LinkBench bench(false);
    // The emulator sends every reply twice.
    bench.device->faults.duplicateReplies = true;
    bench.authenticate();
    // Two authentication replies: only the first was awaited, so one version request follows.
    EXPECT_EQ(bench.device->requestedCommands(), (std::vector<std::uint8_t>{0x01, 0x12}));
    // Duplicated version replies still produce a single version event.
    EXPECT_EQ(bench.listener.named(QStringLiteral("onGetNeckspeakerVersionResponseReceived")).size(), 1);
}
