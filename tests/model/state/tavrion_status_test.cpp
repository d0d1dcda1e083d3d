/*
 * TavrionStatus::build turns a status id and the bytes that follow it into an item of the matching
 * subclass. Most items decode the first byte into a number or an enum. Custom-slot items keep the
 * whole byte array, and an unknown id throws std::invalid_argument. The helpers valueOf and enumOf
 * read an item through dynamic_cast, so a wrong subclass shows up as text in the failure rather
 * than as a crash.
 */
#include "model/state/tavrion_status.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The 59 bytes that follow the status identifier in a report, starting with `first`.
QByteArray data(int first) {
    // Bytes after the first hold their own index, so items that keep the whole array can be
    // compared against it exactly.
    QByteArray bytes(59, '\0');
    bytes[0] = static_cast<char>(first);
    for (int i = 1; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
    return bytes;
}

// Reads the item's value member when build returned the expected subclass.
template <class Item>
std::function<QString(const TavrionStatus&)> valueOf() {
    return [](const TavrionStatus& s) -> QString {
        const auto* item = dynamic_cast<const Item*>(&s);
        return item ? QString::number(item->value) : QStringLiteral("wrong class");
    };
}

// Takes a pointer to the enum member so one helper serves every enum item, with the class deduced
// from the member.
template <class Item, class Field>
std::function<QString(const TavrionStatus&)> enumOf(Field Item::*field) {
    return [field](const TavrionStatus& s) -> QString {
        const auto* item = dynamic_cast<const Item*>(&s);
        return item ? enumName(item->*field) : QStringLiteral("wrong class");
    };
}

}  // namespace

TEST(TavrionStatus, EachIdentifierBuildsItsItemWithTheDecodedValue) {
    struct Case {
        int id;
        int byte;
        std::function<QString(const TavrionStatus&)> read;
        const char* expected;
    };
    // Audio channel maps 1 to two and 2 to multi, and any other byte to unknown. Bluetooth byte 0
    // is communicationQuality and 2 is audioQuality. Chat selector byte 2 is none. Sound level
    // keeps 1 to 4 and turns 0 or anything above 4 into 4. Plain values pass 255 through
    // unchanged, so the byte is read as unsigned.
    const Case cases[] = {
        {0x10, 0, enumOf(&TavrionStatusAudioChannel::channel), "unknown"},
        {0x10, 1, enumOf(&TavrionStatusAudioChannel::channel), "two"},
        {0x10, 2, enumOf(&TavrionStatusAudioChannel::channel), "multi"},
        {0x10, 3, enumOf(&TavrionStatusAudioChannel::channel), "unknown"},
        {0x80, 200, valueOf<TavrionStatusVirtualSurround>(), "200"},
        {0x81, 30, valueOf<TavrionStatusAutoOff>(), "30"},
        {0x82, 0, valueOf<TavrionStatusLighting>(), "0"},
        {0x83, 1, valueOf<TavrionStatusPoweronSpeakSelname>(), "1"},
        {0x84, 255, valueOf<TavrionStatusAudioDelayUsb>(), "255"},
        {0x85, 12, valueOf<TavrionStatusAudioDelayHdmi>(), "12"},
        {0x86, 13, valueOf<TavrionStatusAudioDelayTv>(), "13"},
        {0x87, 0, enumOf(&TavrionStatusBluetoothMode::mode), "communicationQuality"},
        {0x87, 2, enumOf(&TavrionStatusBluetoothMode::mode), "audioQuality"},
        {0x88, 0, enumOf(&TavrionStatusChatSelector::selector), "usbChat"},
        {0x88, 1, enumOf(&TavrionStatusChatSelector::selector), "bluetooth"},
        {0x88, 2, enumOf(&TavrionStatusChatSelector::selector), "none"},
        {0x89, 1, valueOf<TavrionStatusHdmiControl>(), "1"},
        {0x8A, 0, valueOf<TavrionStatusBtAutoConnect>(), "0"},
        {0x8B, 0, valueOf<TavrionStatusOPSoundLevel>(), "4"},
        {0x8B, 1, valueOf<TavrionStatusOPSoundLevel>(), "1"},
        {0x8B, 4, valueOf<TavrionStatusOPSoundLevel>(), "4"},
        {0x8B, 5, valueOf<TavrionStatusOPSoundLevel>(), "4"},
        {0x8B, 255, valueOf<TavrionStatusOPSoundLevel>(), "4"},
        {0x8C, 3, valueOf<TavrionStatusPrimaryColorIndex>(), "3"},
        {0x57, 77, valueOf<UpdateFlashedProgress>(), "77"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("id 0x%1 byte %2").arg(c.id, 0, 16).arg(c.byte).toStdString());
        // The id goes in separately, and the data starts at the byte after it.
        const auto item = TavrionStatus::build(c.id, data(c.byte));
        ASSERT_TRUE(item);
        EXPECT_EQ(c.read(*item), QString::fromLatin1(c.expected));
    }
}

TEST(TavrionStatus, CustomSlotItemsCarryTheirSlotAndTheWholeDataOrNone) {
    struct Case {
        int id;
        int no;
        bool keepsData;
    };
    // Ids 0x50 to 0x52 give slots 1 to 3 with the whole data. Ids 0x54 to 0x56 give name items for
    // the same slots. Id 0x53, between them, is checked below.
    const Case cases[] = {{0x50, 1, true},  {0x51, 2, true},  {0x52, 3, true},
                          {0x54, 1, false}, {0x55, 2, false}, {0x56, 3, false}};
    const QByteArray bytes = data(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto item = TavrionStatus::build(c.id, bytes);
        if (c.keepsData) {
            const auto* custom = dynamic_cast<const TavrionStatusSoundCustom*>(item.get());
            ASSERT_TRUE(custom);
            EXPECT_EQ(custom->no, c.no);
            EXPECT_EQ(custom->list, bytes);
        } else {
            const auto* name = dynamic_cast<const TavrionStatusSoundCustomName*>(item.get());
            ASSERT_TRUE(name);
            EXPECT_EQ(name->no, c.no);
        }
    }
    const auto detailItem = TavrionStatus::build(0x53, bytes);
    const auto* detail = dynamic_cast<const TavrionStatusSoundModeDetail*>(detailItem.get());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->list, bytes);
}

TEST(TavrionStatus, AnUnknownIdentifierIsRefusedWithItsDecimalValue) {
    // Each id sits just past a known range or at the byte bounds.
    for (int id : {0x8D, 0x11, 0x58, 0x00, 0xFF}) {
        SCOPED_TRACE(id);
        try {
            (void)TavrionStatus::build(id, data(1));
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            // The id is written in decimal, so 0xFF appears as 255.
            EXPECT_EQ(std::string(e.what()), "Invalid ID: " + std::to_string(id));
        }
    }
}

TEST(TavrionStatus, NamedConstructorsDecodeTheIntegerAlone) {
    // fromValue applies the same decoding as build, so 7 for the chat selector falls to none.
    EXPECT_EQ(TavrionStatusAudioChannel::fromValue(2).channel, AudioChannel::multi);
    EXPECT_EQ(TavrionStatusBluetoothMode::fromValue(1).mode, BluetoothMode::audioQuality);
    EXPECT_EQ(TavrionStatusChatSelector::fromValue(7).selector, ChatSelector::none);
}
