#include "model/utils/protocol_utils.h"
#include "log_capture.h"
#include "model/utils/protocol_constants.h"

#include <gtest/gtest.h>

#include <set>

TEST(ProtocolFrame, FramesAreKeyMarkerLengthCommandPayloadAndSum) {
    struct Case {
        std::uint16_t key;
        EnmCommand command;
        const char* payloadHex;
        const char* frameHex;
    };
    const Case cases[] = {
        // Authentication: key 0, empty payload, sum 0x03.
        {0x0000, EnmCommand::authenticationRequest, "", "000002000103"},
        // The sum covers the key bytes: 0xAB + 0xCD + 0x02 + 0x02 + 0x22 + 0x01 + 0x02 = 0x1A1 -> 0xA1.
        {0xABCD, EnmCommand::setVolumeRequest, "0102",
         "abcd02022201"
         "02a1"},
        {0xFFFF, EnmCommand::setOPSoundLevelRequest, "04", "ffff0201b004b5"},
        {0x0102, EnmCommand::getInitialInformationRequest, "",
         "0102020020"
         "25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameHex);
        const QByteArray frame =
            ProtocolUtils::buildFrame(c.key, commandId(c.command), QByteArray::fromHex(c.payloadHex));
        EXPECT_EQ(frame.toHex(), QByteArray(c.frameHex));
        EXPECT_EQ(frame.size(), QByteArray::fromHex(c.payloadHex).size() + 6);
    }
}

TEST(ProtocolKey, SeedBytesFormTheCounterWithTheHandshakeConstantOrIn) {
    struct Case {
        std::uint8_t b0, b1, b2, b3;
        std::uint32_t counter;
    };
    const Case cases[] = {
        {0x00, 0x00, 0x00, 0x00, kHandshakeConstant},
        {0x12, 0x34, 0x56, 0x78, 0x12345600u | (0x78u + kHandshakeConstant)},
        // A sum above 255 sets bit 8 through the OR, whatever bit 0 of byte 6 was, and does not carry.
        {0x00, 0x00, 0x00, 0xFF, 0x100u | ((0xFFu + kHandshakeConstant) & 0xFF)},
        {0x00, 0x00, 0x01, 0xFF, 0x100u | ((0xFFu + kHandshakeConstant) & 0xFF)},
        {0x00, 0x00, 0x02, 0xFF, 0x300u | ((0xFFu + kHandshakeConstant) & 0xFF)},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFFFFFF00u | ((0xFFu + kHandshakeConstant) & 0xFF)},
    };
    static_assert(kHandshakeConstant > 0 && kHandshakeConstant < 0x100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(ProtocolUtils::keyCounterFromSeed(c.b0, c.b1, c.b2, c.b3), c.counter);
    }
}

TEST(ProtocolKey, KeyIsAFixedDigestOfTheCounter) {
    // Pinned values: the device computes the same mapping, so it must never drift. Worked out once
    // outside the application: the first two bytes of the MD5 of "TAVRION-KEY" and the counter's
    // four bytes, high byte first.
    struct Case {
        std::uint32_t counter;
        std::uint16_t key;
    };
    const Case cases[] = {
        {0x00000000u, 0xBFD0}, {0x00000001u, 0x97AA}, {0x00000002u, 0x0750},
        {0x0000005Du, 0xFCB9}, {0x12345678u, 0x4645}, {0xFFFFFFFFu, 0xDE8A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(ProtocolUtils::calculateKey(c.counter), c.key);
    }
    std::set<std::uint16_t> keys;
    for (std::uint32_t counter = 0; counter < 64; ++counter)
        keys.insert(ProtocolUtils::calculateKey(counter));
    EXPECT_GT(keys.size(), 60u) << "successive counters give distinct keys";
}

TEST(ProtocolKey, NoCounterIsKeyedZero) {
    // Key 0 marks the authentication request. Every 16-bit digest head maps to a key other than 0, and
    // only the head 0 changes.
    for (std::uint32_t head = 0; head <= 0xFFFF; ++head) {
        const std::uint16_t key = ProtocolUtils::keyOfDigestHead(static_cast<std::uint16_t>(head));
        ASSERT_NE(key, 0u) << head;
        if (head != 0) {
            ASSERT_EQ(key, head);
        }
    }
    static_assert(kKeyInPlaceOfZero != 0);
    // The counters whose digest begins with two zero bytes, worked out once outside the application: every
    // one below 2^22, and the sixth key after the authentication seed cd bb 13 16.
    const std::uint32_t zeroHeads[] = {
        0x01474b, 0x02ddae, 0x048a57,
        0x058b25, 0x069709, 0x07ea2a,
        0x08963e, 0x0a1570, 0x0de5a6,
        0x0ef89b, 0x10a72b, 0x111ba4,
        0x124d0c, 0x14f569, 0x15a607,
        0x1609fc, 0x179599, 0x1834c0,
        0x1be2a7, 0x1c1c82, 0x1c40c4,
        0x1de65e, 0x1f9618, 0x20a4df,
        0x20ab09, 0x219721, 0x239672,
        0x25f692, 0x262437, 0x27d009,
        0x2836cb, 0x28ee70, 0x2bb8b6,
        0x2c365d, 0x2c41c3, 0x2c4567,
        0x2ebd55, 0x2ecebd, 0x2ef485,
        0x2fbf76, 0x3033f1, 0x3144a3,
        0x316f88, 0x31b1b9, 0x322cb7,
        0x33af1b, 0x343c20, 0x34ad1c,
        0x3500fa, 0x350d2a, 0x35c7a2,
        0x386867, 0x38f301, 0x39edd9,
        0x39f197, 0x3a3dd7, 0x3a4b72,
        0x3b97f6, 0x3c13fe, 0x3c3cae,
        0x3eeffb, 0x3f5d95, ProtocolUtils::keyCounterFromSeed(0xCD, 0xBB, 0x13, 0x16) + 5,
    };
    for (std::uint32_t counter : zeroHeads) {
        SCOPED_TRACE(counter);
        EXPECT_EQ(ProtocolUtils::calculateKey(counter), kKeyInPlaceOfZero);
        // Their neighbours keep keys of their own digest.
        EXPECT_NE(ProtocolUtils::calculateKey(counter + 1), kKeyInPlaceOfZero);
    }
}

TEST(ProtocolReplyQueue, FirstMatchingEntryIsRemoved) {
    LogCapture log;
    std::vector<EnmCommand> queue{EnmCommand::setVolumeResponse, EnmCommand::getInitialInformationResponse,
                                  EnmCommand::setVolumeResponse};
    const QByteArray volumeReply = QByteArray::fromHex(
        "01000123"
        "05");
    EXPECT_TRUE(ProtocolUtils::isReplyRequested(volumeReply, queue));
    EXPECT_EQ(queue, (std::vector<EnmCommand>{EnmCommand::getInitialInformationResponse,
                                              EnmCommand::setVolumeResponse}));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("responseWaitingQueue: 23 21 23")));
    EXPECT_FALSE(ProtocolUtils::isReplyRequested(QByteArray::fromHex("010001"
                                                                     "42"),
                                                 queue));
    EXPECT_FALSE(ProtocolUtils::isReplyRequested(QByteArray::fromHex("010001"), queue));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Received data too short for reply check: 3 bytes")));
    EXPECT_EQ(queue.size(), 2u);
}

TEST(ProtocolReceiveLog, LinesFollowTheFrameAndHideTheSeed) {
    struct Case {
        const char* name;
        QByteArray frame;
        bool decoded;
        QStringList lines;
    };
    QByteArray longLength(64, '\0');
    longLength[2] = 61;  // the payload would end at byte 64, past the report
    longLength[3] = 0x13;
    QByteArray fullLog(64, '\0');
    fullLog[2] = 60;  // the largest payload a report holds: no room is left for a checksum
    fullLog[3] = 0x5B;
    QByteArray cutShort = fullLog.left(63);
    cutShort[2] = 59;  // a whole frame with its checksum needs all 64 bytes
    const Case cases[] = {
        {"tiny", QByteArray::fromHex("0102"), true, {"Received data too short: 2 bytes", "Recv: 01 02"}},
        {"volume",
         QByteArray::fromHex("010001420a4e0000"),
         true,
         {"Recv: 01 00 01 42 0a 4e", "Received: 42"}},
        {"seed masked",
         QByteArray::fromHex("010004021234567800"),
         true,
         {"Recv: 01 00 04 02 ** ** ** ** 00", "Received: 02"}},
        {"payload past a short report",
         QByteArray::fromHex("01000521aabb"),
         false,
         {"Recv: 01 00 05 21 aa bb", "Received: 21", "Expected 10 bytes but got 6 bytes",
          "Frame dropped: its length byte 5 points past the 6-byte report"}},
        {"payload fits a short report",
         QByteArray::fromHex("01000221aabb"),
         true,
         {"Recv: 01 00 02 21 aa bb", "Received: 21", "Expected 7 bytes but got 6 bytes"}},
        {"full log frame",
         fullLog,
         true,
         {"Recv: " + QString::fromLatin1(fullLog.toHex(' ')), "Received: 5b"}},
        {"full frame cut short",
         cutShort,
         true,
         {"Recv: " + QString::fromLatin1(cutShort.toHex(' ')), "Received: 5b",
          "Expected 64 bytes but got 63 bytes"}},
        {"length past report",
         longLength,
         false,
         {"Recv: " + QString::fromLatin1(longLength.toHex(' ')), "Received: 13",
          "Frame dropped: its length byte 61 points past the 64-byte report"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(ProtocolUtils::logReceivedData(c.frame), c.decoded);
        EXPECT_EQ(log.lines(), c.lines);
    }
}

TEST(ProtocolUtils, XorDeobfuscateMasksEveryByte) {
    EXPECT_EQ(ProtocolUtils::xorDeobfuscate(QByteArray::fromHex("123456789abc"), 0x30).toHex(),
              QByteArray("22046648aa8c"));
    EXPECT_TRUE(ProtocolUtils::xorDeobfuscate({}, 0x30).isEmpty());
}
