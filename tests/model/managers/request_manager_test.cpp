/*
 * Checks RequestManager's static payload builders byte by byte: sound-mode flags and order,
 * equalizer presets and their rounding, preset names split into three 50-byte parts, and the small
 * values for selectors, switches, slots, delays and colours. Builders that refuse an input return
 * a value that tests false and log a line. The helpers build the expected byte arrays, flag lists
 * and identity orders.
 */
#include "model/managers/request_manager.h"
#include "model/utils/string_utils.h"

#include "log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each int is cut to its low byte, so 0xFF is stored as the char -1.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int v : values) out.append(static_cast<char>(v));
    return out;
}

// Every index given must be below count.
QList<bool> flags(int count, std::initializer_list<int> set) {
    QList<bool> out(count, false);
    for (const int i : set) out[i] = true;
    return out;
}

QList<qint64> identityOrder(int count) {
    QList<qint64> out;
    for (int i = 0; i < count; ++i) out.append(i);
    return out;
}

}  // namespace

TEST(RequestPayload, EnableFlagsPackIntoTwoBytesBeforeTheOrder) {
    struct Case {
        const char* label;
        QList<bool> flags;
        int a;
        int b;
    };
    // From these cases, flags 0–5 fill bits 0–5 of the first byte, and flags 6–8 fill bits 0–2 of
    // the second. Flags 9 and 10 take bits 6 and 7 of the first byte and flag 11 takes bit 3 of
    // the second. For example, twelve flags with only 9 and 11 set give 0x40 and 0x08.
    const Case cases[] = {
        {"nine all set", QList<bool>(9, true), 0x3F, 0x07},
        {"twelve all set", QList<bool>(12, true), 0xFF, 0x0F},
        {"twelve, only 9 and 11", flags(12, {9, 11}), 0x40, 0x08},
        {"twelve, only 10", flags(12, {10}), 0x80, 0x00},
        {"nine, none", QList<bool>(9, false), 0x00, 0x00},
        {"nine, 0 and 8", flags(9, {0, 8}), 0x01, 0x04},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QList<qint64> order = identityOrder(static_cast<int>(c.flags.size()));
        const auto payload = RequestManager::soundModeAdvancedPayload(c.flags, order);
        ASSERT_TRUE(payload);
        ASSERT_EQ(payload->size(), 2 + c.flags.size());
        EXPECT_EQ(static_cast<quint8>(payload->at(0)), c.a);
        EXPECT_EQ(static_cast<quint8>(payload->at(1)), c.b);
        for (qsizetype i = 0; i < order.size(); ++i) EXPECT_EQ(payload->at(2 + i), order[i]);
    }
    // A non-identity order is copied after the flag bytes exactly as given.
    const auto cindralOrder = RequestManager::soundModeAdvancedPayload(
        QList<bool>(12, true), {0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
    ASSERT_TRUE(cindralOrder);
    EXPECT_EQ(cindralOrder->mid(2), bytes({0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
}

TEST(RequestPayload, FlagListsOfOtherLengthsAreRefused) {
    struct Case {
        int flags;
        int order;
    };
    // Only 9 or 12 flags with an order of the same length are accepted. Lengths 0, 8, 10 and 13,
    // and mismatched pairs, are refused with a line containing "not sent".
    const Case cases[] = {{0, 0}, {8, 8}, {10, 10}, {13, 13}, {9, 12}, {12, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << "/" << c.order);
        LogCapture log;
        EXPECT_FALSE(
            RequestManager::soundModeAdvancedPayload(QList<bool>(c.flags, true), identityOrder(c.order)));
        EXPECT_TRUE(log.contains(QStringLiteral("not sent")));
    }
}

TEST(RequestPayload, BandsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        int byte;
    };
    // Halves round away from zero, so 12.5 gives 13 and 11.5 gives 12. Only the low byte is kept:
    // -0.5 rounds to -1 and gives 0xFF, and 255.5 rounds to 256 and gives 0. NaN, infinity and
    // 1e300 give 0.
    const Case cases[] = {{12.5, 13},
                          {11.5, 12},
                          {12.49, 12},
                          {0.0, 0},
                          {24.0, 24},
                          {-0.5, 0xFF},
                          {255.5, 0},
                          {256.0, 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {std::numeric_limits<double>::infinity(), 0},
                          {1e300, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RequestManager::roundedByte(c.value), c.byte);
    }
}

TEST(RequestPayload, PresetParameterCarriesSlotBandsAndBaseMode) {
    QList<double> values(24, 12.0);
    values[0] = 12.5;
    values[11] = 11.5;
    values[12] = 0.4;
    values[23] = 23.6;
    const CustomEq eq(QStringLiteral("Mine"), values,
                      SoundMode::preset(QStringLiteral("Music"), QList<int>(24, 12), 4));
    // Slot 2 is sent as 3, then the 24 bands rounded (12.5 to 13, 11.5 to 12, 0.4 to 0, 23.6 to
    // 24), then base mode 4: 26 bytes.
    const auto payload = RequestManager::presetParameterPayload(2, eq);
    ASSERT_TRUE(payload);
    QByteArray expected = bytes({3, 13});
    expected.append(10, 12);
    expected += bytes({12, 0});
    expected.append(10, 12);
    expected += bytes({24, 4});
    EXPECT_EQ(*payload, expected);
    EXPECT_EQ(payload->size(), 26);

    LogCapture log;
    // Twenty-three bands or a missing base mode are each refused with one log line.
    const CustomEq shortEq(QStringLiteral("Short"), QList<double>(23, 12.0), eq.baseSoundMode());
    EXPECT_FALSE(RequestManager::presetParameterPayload(0, shortEq));
    const CustomEq noBase(QStringLiteral("NoBase"), values, nullptr);
    EXPECT_FALSE(RequestManager::presetParameterPayload(0, noBase));
    EXPECT_EQ(log.lines().size(), 2);
}

TEST(RequestPayload, NamesTravelInThreePartsOfFiftyBytes) {
    struct Case {
        const char* label;
        QString name;
    };
    const Case cases[] = {
        {"200 characters", QString(200, QLatin1Char('n'))},
        {"10 characters", QStringLiteral("Raid night")},
        {"empty", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The encoded name is exactly 128 bytes here, since the three parts reassemble to it: 48 +
        // 48 + 32.
        const QByteArray name = StringUtils::encodeAndTruncate(c.name);
        QByteArray reassembled;
        for (int part = 0; part < RequestManager::namePartCount; ++part) {
            const QByteArray payload = RequestManager::presetNamePayload(1, name, part);
            ASSERT_EQ(payload.size(), 50);
            // Byte 0 is the slot plus one, so slot 1 sends 2, and byte 1 is the part index. The 48
            // bytes that follow are NUL-padded after the carried data.
            EXPECT_EQ(payload.at(0), 2);
            EXPECT_EQ(payload.at(1), part);
            const int carried = part < 2 ? 48 : 32;
            reassembled += payload.mid(2, carried);
            EXPECT_EQ(payload.mid(2 + carried), QByteArray(48 - carried, '\0'));
        }
        EXPECT_EQ(reassembled, name);
        // Decoding up to the first NUL gives back the name cut to 128 characters, so 200 n's come
        // back as 128.
        EXPECT_EQ(QString::fromUtf8(
                      reassembled.left(reassembled.indexOf('\0') < 0 ? 128 : reassembled.indexOf('\0'))),
                  c.name.left(128));
    }
    const QByteArray tenChars = StringUtils::encodeAndTruncate(QStringLiteral("Raid night"));
    // A ten-character name leaves the second and third parts all NULs.
    EXPECT_EQ(RequestManager::presetNamePayload(0, tenChars, 1), bytes({1, 1}) + QByteArray(48, '\0'));
    EXPECT_EQ(RequestManager::presetNamePayload(0, tenChars, 2), bytes({1, 2}) + QByteArray(48, '\0'));
}

TEST(RequestPayload, NamePortionsStopAtTheEnd) {
    const QByteArray name = StringUtils::encodeAndTruncate(QStringLiteral("x"));
    struct Case {
        qint64 part;
        qsizetype size;
    };
    // Parts 0 to 2 give 48, 48 and 32 bytes. Any other part, including negatives and both qint64
    // extremes, gives an empty portion.
    const Case cases[] = {{0, 48},
                          {1, 48},
                          {2, 32},
                          {3, 0},
                          {-1, 0},
                          {1000, 0},
                          {std::numeric_limits<qint64>::max(), 0},
                          {std::numeric_limits<qint64>::min(), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(RequestManager::_getTruncatedNamePortion(name, c.part).size(), c.size);
    }
}

TEST(RequestPayload, SmallPayloadsAreLowBytesOfTheirValues) {
    struct Case {
        const char* label;
        QByteArray payload;
        QByteArray expected;
    };
    // Values keep their low byte, so 300 gives 44 and -1 gives 0xFF. Slots are sent plus one: 2
    // gives 3 and 255 wraps to 0. Chat none sends the same 1 as bluetooth. The colour payload is
    // the eight arguments in order, with the flag as 1 or 0.
    const Case cases[] = {
        {"selector tv", RequestManager::selectorByte(Selector::tv), bytes({2})},
        {"selector bluetooth", RequestManager::selectorByte(Selector::bluetooth), bytes({3})},
        {"chat usb", RequestManager::chatSelectorByte(ChatSelector::usbChat), bytes({0})},
        {"chat bluetooth", RequestManager::chatSelectorByte(ChatSelector::bluetooth), bytes({1})},
        {"chat none", RequestManager::chatSelectorByte(ChatSelector::none), bytes({1})},
        {"switch on", RequestManager::switchByte(true), bytes({1})},
        {"switch off", RequestManager::switchByte(false), bytes({0})},
        {"value 300", RequestManager::valueByte(300), bytes({44})},
        {"value -1", RequestManager::valueByte(-1), bytes({0xFF})},
        {"slot 2", RequestManager::slotBytes(2), bytes({3})},
        {"slot 0 position 1", RequestManager::slotBytes(0, 1), bytes({1, 1})},
        {"slot 255 wraps", RequestManager::slotBytes(255), bytes({0})},
        {"slot -1", RequestManager::slotBytes(-1), bytes({0})},
        {"largest slot", RequestManager::slotBytes(std::numeric_limits<qint64>::max()), bytes({0})},
        {"delays", RequestManager::audioDelayPayload(110, 0, 250), bytes({110, 0, 250})},
        {"colours", RequestManager::primaryColorPayload(0, 61, 11, 0, 100, 35, 2, true),
         bytes({0, 61, 11, 0, 100, 35, 2, 1})},
        {"colours full", RequestManager::primaryColorPayload(100, 0, 0, 25, 0, 0, 3, false),
         bytes({100, 0, 0, 25, 0, 0, 3, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.payload, c.expected);
    }
}
