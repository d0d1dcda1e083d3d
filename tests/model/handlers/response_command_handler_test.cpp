/*
 * Tests ResponseCommandHandler in two ways: its static decoders are called directly, and its reply
 * handling is exercised through a link to an emulated transmitter. The static decoders turn a
 * report into a Bluetooth address and a model and region into model tags. The link tests cover the
 * region byte and the stored model history, the reassembly of preset names from parts, slot
 * checks, malformed version text, client ids, chat selector and lamp colour replies, and listeners
 * that throw. ReplyBench finishes the initial chain before each test, so a single request gets
 * only its own reply. countOf counts the requests the transmitter received for a command byte. The
 * model history lives in the AppSettingsRepository singleton and is read back through it.
 */
#include "model/handlers/response_command_handler.h"
#include "chain_bench.h"
#include "model/drivers/tavrion_device.h"
#include "repositories/app_settings_repository.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A transmitter whose initial chain has finished: single requests are answered without follow-ups.
struct ReplyBench : ChainBench {
    std::shared_ptr<EmulatedDevice> tx;
    std::shared_ptr<TavrionDevice> device;

    explicit ReplyBench(const QString& product = QStringLiteral("Corvana XV-Q20S")) {
        tx = emulator->plugTransmitter(product, QStringLiteral("SN7"), 0x5A42);
        // Running the authentication chain for 300 ms lets the initial chain finish before any
        // test request.
        device = openLink(tx);
        (void)device->authenticationRequest();
        run(300ms);
        listener.events.clear();
    }
    [[nodiscard]] int countOf(int command) const {
        const auto all = commands(*tx);
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
    QStringList history() const { return AppSettingsRepository::instance().getConnectedModelHistory(); }
};

QByteArray nameField(const QByteArray& name) {
    // Pads with zeros or truncates to the 128-byte field the emulator serves, e.g. 20 letters are
    // followed by 108 zeros.
    return name.leftJustified(128, '\0', true);
}

}  // namespace

TEST(ResponseDecoding, TheBluetoothAddressIsUnmaskedWithTheLastVersionCharacter) {
    QByteArray frame(64, '\0');
    // Byte 44 is the version character that masks the six address bytes at 45 to 50.
    frame[44] = 0x30;
    const QByteArray masked = QByteArray::fromHex("123456789ABC");
    frame.replace(45, 6, masked);
    // Each byte is XORed with the mask, e.g. 0x12 ^ 0x30 = 0x22 and 0xBC ^ 0x30 = 0x8C.
    EXPECT_EQ(ResponseCommandHandler::bluetoothAddress(frame), QStringLiteral("22:04:66:48:AA:8C"));
    frame[44] = 0;
    EXPECT_EQ(ResponseCommandHandler::bluetoothAddress(frame), QStringLiteral("12:34:56:78:9A:BC"));
    // With 47 bytes only 0x12 and 0x34 exist, and the mask is 0.
    EXPECT_EQ(ResponseCommandHandler::bluetoothAddress(frame.left(47)), QStringLiteral("12:34:00:00:00:00"))
        << "bytes the report does not hold read as 0";
}

TEST(ResponseDecoding, ModelTagsNameTheModelAndEdition) {
    struct Case {
        Model model;
        Region region;
        int regionByte;
        const char* connected;
        const char* stored;
    };
    // The connected tag depends on the region byte only for xvq20s: 16 and 17 add their edition
    // suffixes, 18 adds UNKNOWN and any other byte adds nothing. The stored tag comes from the
    // region alone, so a common region stores the plain name and UNKNOWN is never stored.
    const Case cases[] = {
        {Model::xvq20, Region::common, 0, "XV-Q20", "XV-Q20"},
        {Model::xvq50, Region::common, 0, "XV-Q50", "XV-Q50"},
        {Model::xvq20s, Region::morvith, 16, "XV-Q20S-MV", "XV-Q20S-MV"},
        {Model::xvq20s, Region::cindral, 17, "XV-Q20S-CN", "XV-Q20S-CN"},
        {Model::xvq20s, Region::common, 18, "XV-Q20S-UNKNOWN", "XV-Q20S"},
        {Model::xvq20s, Region::common, 15, "XV-Q20S", "XV-Q20S"},
        {Model::xvq20, Region::common, 18, "XV-Q20", "XV-Q20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.connected);
        EXPECT_EQ(ResponseCommandHandler::_determineConnectedTags(c.model, c.region, c.regionByte),
                  QStringList{QString::fromLatin1(c.connected)});
        EXPECT_EQ(ResponseCommandHandler::_modelTagsFromDevice(
                      TavrionModel({.model = c.model, .region = c.region})),
                  QStringList{QString::fromLatin1(c.stored)});
    }
}

TEST(ResponseDecoding, TheRegionByteOfTheVersionReplyNamesTheEdition) {
    const std::tuple<int, Region, const char*> cases[] = {{16, Region::morvith, "XV-Q20S-MV"},
                                                          {17, Region::cindral, "XV-Q20S-CN"},
                                                          {18, Region::common, "XV-Q20S-UNKNOWN"},
                                                          {15, Region::common, "XV-Q20S"}};
    for (const auto& [byte, region, tag] : cases) {
        SCOPED_TRACE(byte);
        ReplyBench bench;
        (void)bench.settings->setValue(QStringLiteral("connected_model_history_v1"), QStringList{}, {});
        bench.tx->settings.regionByte = static_cast<std::uint8_t>(byte);
        bench.device->getTransmitterVersionRequest();
        bench.run(20ms);
        EXPECT_EQ(bench.listener.region, region);
        EXPECT_TRUE(bench.history().contains(QString::fromLatin1(tag)));
        // The count stays at the single 0x12 request sent by the initial chain.
        EXPECT_EQ(bench.countOf(0x12), 1) << "an initialized link asks nothing more";
    }
}

TEST(ResponseDecoding, AnEmptyHistoryIsFirstSeededFromEveryRegisteredSet) {
    ChainBench bench;
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("A"), .model = Model::xvq50}),
                                       true);
    tavrionListManager().registerModel(
        TavrionModel({.uuid = QStringLiteral("B"), .model = Model::xvq20s, .region = Region::cindral}), true);
    auto tx = bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q20"), QString(), 0x5A41);
    auto device = bench.openLink(tx);
    (void)device->authenticationRequest();
    bench.run(300ms);
    EXPECT_EQ(AppSettingsRepository::instance().getConnectedModelHistory(),
              (QStringList{"XV-Q20", "XV-Q20S-CN", "XV-Q50"}));

    // A history that holds something is only added to.
    tavrionListManager().registerModel(TavrionModel({.uuid = QStringLiteral("C"), .model = Model::xvq20s}),
                                       true);
    device->getTransmitterVersionRequest();
    bench.run(20ms);
    // The newly registered set's tag is not added, and the connected model's tag is already
    // present.
    EXPECT_EQ(AppSettingsRepository::instance().getConnectedModelHistory(),
              (QStringList{"XV-Q20", "XV-Q20S-CN", "XV-Q50"}));
}

TEST(ResponseDecoding, AHistoryThatCannotBeStoredIsLoggedAndTheChainGoesOn) {
    ChainBench bench;
    // Every settings write now fails with this error text.
    bench.settings->completions().failWritesWith(QStringLiteral("disk full"));
    auto tx = bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q20S"), QString(), 0x5A42);
    auto device = bench.openLink(tx);
    (void)device->authenticationRequest();
    bench.run(300ms);
    EXPECT_TRUE(
        bench.log.contains(QStringLiteral("Failed to ensure/persist connected model history: disk full")));
    EXPECT_EQ(bench.listener.named(QStringLiteral("onGetTransmitterVersionResponseReceived")).size(), 1);
    // The failed store only adds a log line: the version event still arrives once and the link
    // finishes initializing.
    EXPECT_TRUE(device->initialized());
}

TEST(ResponseDecoding, NamesAreReassembledFromTheirParts) {
    struct Case {
        const char* label;
        QByteArray field;
        int requests;
        QString name;
    };
    // A part carries up to 48 bytes, and a full part triggers a request for the next one, so 48
    // bytes need two requests and 100 bytes (48 + 48 + 4) need three. Decoding happens after
    // reassembly, so a three-byte character split between part 0 and part 1 survives. Zero bytes
    // are removed and invalid UTF-8 becomes U+FFFD.
    const Case cases[] = {
        {"20 bytes in one part", nameField(QByteArray(20, 'a')), 1, QString(20, QLatin1Char('a'))},
        {"exactly 48 bytes need part 1", nameField(QByteArray(48, 'b')), 2, QString(48, QLatin1Char('b'))},
        {"100 bytes in three parts", nameField(QByteArray(100, 'c')), 3, QString(100, QLatin1Char('c'))},
        {"zero bytes inside are dropped", nameField(QByteArray("ab\0\0cd", 6)), 1, QStringLiteral("abcd")},
        {"malformed UTF-8 is replaced", nameField(QByteArray("ok\xC3\x28!")), 1,
         QStringLiteral("ok") + QChar(QChar::ReplacementCharacter) + QStringLiteral("(!")},
        {"multi-byte characters across a part boundary",
         nameField(QByteArray(47, 'x') + QByteArray("\xE2\x82\xAC")), 2,
         QString(47, QLatin1Char('x')) + QChar(0x20AC)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ReplyBench bench;
        bench.tx->settings.presetNames[1] = c.field;
        const int before = bench.countOf(0x36);
        bench.device->getPresetNameRequest(1, 0);
        bench.run(20ms);
        EXPECT_EQ(bench.countOf(0x36) - before, c.requests);
        EXPECT_EQ(bench.listener.presetNames[1], c.name);
        EXPECT_EQ(bench.listener.named(QStringLiteral("onGetPresetNameResponseReceived")).size(), 1);
        // The buffer is cleared once a name is delivered.
        EXPECT_TRUE(bench.device->receivedNameBuffer().isEmpty());
    }
}

TEST(ResponseDecoding, AnAbandonedNameReadNeverPrefixesTheNextName) {
    ReplyBench bench;
    bench.tx->settings.presetNames[0] = nameField(QByteArray(100, 'n'));
    bench.device->getPresetNameRequest(0, 0);
    bench.tx->faults.dropReplies = 1;  // the answer to the second part is lost
    bench.run(20ms);
    // Only the first part's 48 bytes are buffered when the second reply is lost.
    EXPECT_EQ(bench.device->receivedNameBuffer().size(), 48);
    bench.tx->faults.unanswered = {0x01};
    // With 0x01 unanswered, the wait for the lost reply runs out and the link sends a second
    // authentication request, which also goes unanswered.
    bench.run(3s);  // the wait runs out; the link authenticates again, unanswered for now
    EXPECT_EQ(bench.countOf(0x01), 2);
    EXPECT_TRUE(bench.device->receivedNameBuffer().isEmpty()) << "the time-out alone abandons the read";
    bench.tx->faults.unanswered.clear();
    bench.run(3s);
    // The third authentication request is answered, so the link is back before the new read.
    EXPECT_EQ(bench.countOf(0x01), 3);
    bench.device->getPresetNameRequest(0, 0);
    bench.run(20ms);
    // The new read yields exactly the 100 letters, with no leftover first part in front.
    EXPECT_EQ(bench.listener.presetNames[0], QString(100, QLatin1Char('n')));
}

TEST(ResponseDecoding, ASlotByteOutsideOneToThreeIsIgnoredWithALogLine) {
    struct Case {
        std::uint8_t request;
        std::uint8_t reply;
        QByteArray payload;
        const char* logged;
    };
    const Case cases[] = {
        {0x36, 0x37, QByteArray::fromHex("0400") + QByteArray(48, 'z'), "Preset name reply: slot byte 4"},
        {0x36, 0x37, QByteArray::fromHex("0000") + QByteArray(48, 'z'), "Preset name reply: slot byte 0"},
        {0x48, 0x49, QByteArray::fromHex("00") + QByteArray(25, '\x0c'),
         "Preset parameter reply: slot byte 0"},
        {0x48, 0x49, QByteArray::fromHex("ff") + QByteArray(25, '\x0c'),
         "Preset parameter reply: slot byte 255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        ReplyBench bench;
        // The request goes unanswered, so the only reply the link sees is the hand-built one
        // below.
        bench.tx->faults.unanswered = {c.request};
        if (c.request == 0x36)
            bench.device->getPresetNameRequest(0, 0);
        else
            bench.device->getPresetParameterRequest(0);
        const int sent = static_cast<int>(bench.tx->requests().size());
        bench.tx->sendReport(c.reply, c.payload);
        bench.run(10ms);
        EXPECT_TRUE(bench.log.contains(QString::fromLatin1(c.logged)));
        EXPECT_TRUE(bench.listener.events.isEmpty()) << bench.listener.events.join('\n').toStdString();
        // A rejected slot neither raises an event nor triggers another request.
        EXPECT_EQ(static_cast<int>(bench.tx->requests().size()), sent) << "no follow-up request";
        EXPECT_TRUE(bench.device->receivedNameBuffer().isEmpty());
    }
}

TEST(ResponseDecoding, AMalformedVersionTextEndsTheHandlingOfItsReply) {
    ReplyBench bench;
    bench.tx->settings.transmitterVersionText = QByteArray(
        "6\xFF"
        "7100200",
        9);
    // A valid reply would be followed by a receiver request (0x12), so the count is taken before
    // the request.
    const int receiverRequests = bench.countOf(0x12);
    bench.device->getTransmitterVersionRequest();
    bench.run(20ms);
    EXPECT_TRUE(bench.listener.named(QStringLiteral("onGetTransmitterVersionResponseReceived")).isEmpty());
    EXPECT_EQ(bench.countOf(0x12), receiverRequests);
    // The bad byte ends the reply's handling with only this log line.
    EXPECT_TRUE(bench.log.contains(QStringLiteral("malformed version text")));
    // The link goes on: the next reply is decoded.
    bench.tx->settings.transmitterVersionText = QByteArrayLiteral("607100200");
    bench.device->getTransmitterVersionRequest();
    bench.run(20ms);
    EXPECT_EQ(bench.listener.named(QStringLiteral("onGetTransmitterVersionResponseReceived")).size(), 1);
}

TEST(ResponseDecoding, AReceiverClientIdOfTwoOrMoreIsReportedAsZero) {
    // Ids 0 and 1 are reported as sent; any id of 2 or more, such as 200, is reported as 0.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 0}, {200, 0}};
    for (const auto& [sent, reported] : cases) {
        SCOPED_TRACE(sent);
        ReplyBench bench;
        bench.tx->clientId = static_cast<std::uint8_t>(sent);
        bench.device->getReceiverVersionRequest();
        bench.run(10ms);
        EXPECT_EQ(
            bench.listener.named(QStringLiteral("onGetNeckspeakerVersionResponseReceived")),
            QStringList{
                QStringLiteral("onGetNeckspeakerVersionResponseReceived %1 transmitter 110 220 33000001 %2")
                    .arg(bench.device->uuid())
                    .arg(reported)});
    }
}

TEST(ResponseDecoding, TheChatSelectorReplyCarriesTheSettingAndTheInputInUse) {
    ReplyBench bench;
    bench.device->setChatSelector(ChatSelector::bluetooth);
    bench.run(10ms);
    bench.device->setChatSelector(ChatSelector::usbChat);
    bench.run(10ms);
    EXPECT_EQ(bench.listener.named(QStringLiteral("onSetChatSelectorResponseReceived")),
              (QStringList{"onSetChatSelectorResponseReceived bluetooth bluetooth",
                           "onSetChatSelectorResponseReceived usbChat usbChat"}));
}

TEST(ResponseDecoding, LampColoursArriveEvenUnasked) {
    ReplyBench bench;
    // No request is sent: the link decodes a colour reply on its own. The expected colours fit
    // each byte being read as a percentage scaled to 0..255 and rounded, with larger values
    // clamped, e.g. 50 gives 128, 1 gives 3 and 200 gives 255.
    bench.tx->sendReport(0x69, QByteArray::fromHex("643201"
                                                   "000ac8"));
    bench.run(10ms);
    ASSERT_TRUE(bench.listener.primaryColors);
    EXPECT_EQ(bench.listener.primaryColors->first, ArgbColor::fromRgb(255, 128, 3));
    EXPECT_EQ(bench.listener.primaryColors->second, ArgbColor::fromRgb(0, 26, 255))
        << "200 % is full brightness";
}

TEST(ResponseDecoding, AListenerThatFailsEndsTheStepsBehindItsEvent) {
    struct Case {
        const char* failingEvent;
        std::vector<int> requests;
        bool transmitterConnected;
        bool initialized;
    };
    // A throwing listener stops the chain at its event, so the requests end with the one whose
    // reply raised it. A failure on the initial information leaves the transmitter not connected.
    // A failure on the first preset name or the first preset parameter stops the remaining
    // requests of that kind. None of these links finish initializing.
    const Case cases[] = {
        {"onGetInitialInformationResponseReceived", {0x01, 0x20}, false, false},
        {"onGetPresetNameResponseReceived", {0x01, 0x20, 0x36}, true, false},
        {"onGetPresetParameterResponseReceived", {0x01, 0x20, 0x36, 0x36, 0x36, 0x48}, true, false},
        {"onGetNeckspeakerVersionResponseReceived",
         {0x01, 0x20, 0x36, 0x36, 0x36, 0x48, 0x48, 0x48, 0x10, 0x12},
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failingEvent);
        ChainBench bench;
        bench.listener.during = [&c](const QString& event) {
            if (event.startsWith(QLatin1String(c.failingEvent))) throw std::runtime_error("listener failed");
        };
        auto tx = bench.emulator->plugTransmitter(QStringLiteral("Corvana XV-Q20"), QString(), 0x5A41);
        auto device = bench.openLink(tx);
        (void)device->authenticationRequest();
        bench.run(300ms);
        EXPECT_EQ(ChainBench::commands(*tx), c.requests);
        EXPECT_EQ(device->transmitterConnected(), c.transmitterConnected);
        EXPECT_EQ(device->initialized(), c.initialized);
    }
}
