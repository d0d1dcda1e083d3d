/*
 * Checks kCommandTable against the lookups that must agree with it: commandInfo by command,
 * commandId and its inverse enmCommandFromId, and enumText. Each row says whether it is a request,
 * whether it awaits a reply, in which order waiting is armed, and how large its payload is. A
 * request may name a counterpart reply whose id is one above its own.
 */
#include "model/state/enm_command.h"

#include <gtest/gtest.h>

#include <set>

TEST(EnmCommandTable, EveryReplyIsItsRequestPlusOne) {
    int requests = 0;
    for (const auto& row : kCommandTable) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(commandInfo(row.command).name, row.name);
        EXPECT_EQ(enmCommandFromId(commandId(row.command)), row.command);
        if (row.isRequest) {
            ++requests;
            // sendFirmwareData is the one request whose name lacks the suffix. It has no
            // counterpart and awaits nothing.
            EXPECT_TRUE(row.name.ends_with("Request") || row.command == EnmCommand::sendFirmwareData);
            if (row.counterpart) {
                EXPECT_EQ(commandId(*row.counterpart), commandId(row.command) + 1);
                EXPECT_EQ(commandInfo(*row.counterpart).counterpart, row.command);
                EXPECT_TRUE(row.awaitsReply);
                // Every request that expects a reply must choose whether waiting is armed before
                // or after the write.
                EXPECT_NE(row.waitOrder, WaitOrder::none);
            }
        } else {
            EXPECT_TRUE(row.name.ends_with("Response"));
            EXPECT_FALSE(row.awaitsReply);
        }
    }
    // These counts pin the table: 67 rows, of which 34 are requests and 33 are responses. Adding
    // or removing a row fails here until the numbers are updated.
    EXPECT_EQ(kCommandTable.size(), 67u);
    EXPECT_EQ(requests, 34);
}

TEST(EnmCommandTable, RowsCarryTheProtocolFacts) {
    struct Case {
        EnmCommand command;
        std::uint8_t id;
        bool awaits;
        WaitOrder order;
        int payload;
    };
    // In these rows, authentication and get requests use writeThenArm, while set and firmware
    // requests use armThenWrite. kVariablePayload marks rows whose payload size varies.
    const Case cases[] = {
        {EnmCommand::authenticationRequest, 0x01, true, WaitOrder::writeThenArm, 0},
        {EnmCommand::getInitialInformationRequest, 0x20, true, WaitOrder::writeThenArm, 0},
        {EnmCommand::setSoundModeAdvancedRequest, 0x32, true, WaitOrder::armThenWrite, kVariablePayload},
        {EnmCommand::setPresetParameterRequest, 0x34, true, WaitOrder::armThenWrite, 26},
        {EnmCommand::getPresetNameRequest, 0x36, true, WaitOrder::writeThenArm, 2},
        {EnmCommand::setPresetNameRequest, 0x38, true, WaitOrder::armThenWrite, 50},
        {EnmCommand::setAudioDelayRequest, 0x4F, true, WaitOrder::armThenWrite, 3},
        {EnmCommand::startFirmwareUpdateRequest, 0x60, true, WaitOrder::armThenWrite, 25},
        {EnmCommand::sendFirmwareData, 0x63, false, WaitOrder::none, kVariablePayload},
        {EnmCommand::setPrimaryColorRequest, 0x66, true, WaitOrder::armThenWrite, 8},
        {EnmCommand::setOPSoundLevelRequest, 0xB0, true, WaitOrder::armThenWrite, 1},
    };
    for (const auto& c : cases) {
        const CommandInfo& row = commandInfo(c.command);
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(commandId(c.command), c.id);
        EXPECT_EQ(row.awaitsReply, c.awaits);
        EXPECT_EQ(row.waitOrder, c.order);
        EXPECT_EQ(row.payloadSize, c.payload);
    }
}

TEST(EnmCommandTable, DeviceOnlyIdentifiersAreNoCommands) {
    // None of these ids, including the bounds 0x00 and 0xFF, may resolve to a command.
    for (std::uint8_t id : {0x03, 0x06, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x4C, 0x59, 0x62,
                            0x64, 0x65, 0x00, 0xFF}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(enmCommandFromId(id).has_value());
    }
    // enumText prefixes the value's name with its type name and a dot.
    EXPECT_EQ(enumText(EnmCommand::setVolumeRequest), QStringLiteral("EnmCommand.setVolumeRequest"));
}
