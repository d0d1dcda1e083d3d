/*
 * Models the settings half of the emulated device. apply takes an accepted request, checks its
 * payload size against the command table, stores what a setting sends and builds the reply payload
 * for queries. One-byte settings go through a table of member pointers, and the rest are handled
 * case by case. A refusal carries only an error text and an answer only a reply. An empty Outcome
 * is returned for requests this model does not answer, which EmulatedDevice serves itself.
 */
#include "emulated_device_settings.h"

#include <algorithm>
#include <iterator>

namespace {

// A preset name is 128 bytes sent in three parts: parts 0 and 1 carry 48 bytes each, and part 2
// carries the remaining 128 - 96 = 32.
constexpr int namePortion = 48;

std::uint8_t at(const QByteArray& payload, int i) {
    return static_cast<std::uint8_t>(payload.at(i));
}

// The acknowledgement is a single zero byte.
QByteArray ack() {
    return QByteArray(1, '\0');
}

// The requests answered here. The link's own start-up requests and the transfers of firmware and
// device logs are the device's.
bool isSettingOrQuery(EnmCommand command) {
    // Returning false makes apply hand back an empty Outcome, so these requests get no reply from
    // here.
    switch (command) {
        case EnmCommand::authenticationRequest:
        case EnmCommand::getReceiverVersionRequest:
        case EnmCommand::getInitialInformationRequest:
        case EnmCommand::getDiagnosticInfoRequest:
        case EnmCommand::startFirmwareUpdateRequest:
        case EnmCommand::sendFirmwareData:
            return false;
        default:
            return true;
    }
}

// The settings that one byte sets: each is kept as sent and acknowledged.
struct ByteSetting {
    EnmCommand command;
    // A pointer to member lets one table row assign any byte field of the settings.
    std::uint8_t EmulatedDeviceSettings::*field;
};
using S = EmulatedDeviceSettings;
constexpr ByteSetting byteSettings[] = {
    {EnmCommand::setVolumeRequest, &S::volume},
    {EnmCommand::setSoundModeRequest, &S::soundMode},
    {EnmCommand::setRearSpeakerVolumeRequest, &S::rearSpeakerVolume},
    {EnmCommand::setChatVolumeRequest, &S::chatVolume},
    {EnmCommand::setBassLevelRequest, &S::bassLevel},
    {EnmCommand::setAutoPowerOffRequest, &S::autoPowerOff},
    {EnmCommand::setLightingRequest, &S::lighting},
    {EnmCommand::setVirtualSurroundRequest, &S::virtualSurround},
    {EnmCommand::setSelectorRequest, &S::selector},
    {EnmCommand::setHdmiControlRequest, &S::hdmiControl},
    {EnmCommand::setPowerOnSpeakSelNameRequest, &S::powerOnSpeakSelName},
    {EnmCommand::setVolumeBalanceRequest, &S::volumeBalance},
    {EnmCommand::setBtAutoConnectRequest, &S::btAutoConnect},
    {EnmCommand::skyworksPairingRequest, &S::pairing},
    {EnmCommand::blinkLedRequest, &S::blinkLed},
    {EnmCommand::setOPSoundLevelRequest, &S::opSoundLevel},
};

}  // namespace

EmulatedDeviceSettings::EmulatedDeviceSettings() {
    for (int slot = 0; slot < 3; ++slot) {
        // Every band starts at 12. Names start as "Custom1" to "Custom3", zero-padded to 128 bytes
        // so that name parts can be replaced in place.
        presets[slot].bands.fill(12);
        presetNames[slot] = QByteArray("Custom") + QByteArray::number(slot + 1);
        presetNames[slot].append(128 - presetNames[slot].size(), '\0');
    }
    // The default order is the identity 0 to 11, one entry for each of the twelve modes.
    soundModeOrder = QByteArray::fromHex("000102030405060708090a0b");
    soundModeEnableA = 0x3F;
    soundModeEnableB = 0x07;
}

std::optional<int> EmulatedDeviceSettings::slotOf(const QByteArray& payload) {
    // Wire slots 1 to 3 map to indices 0 to 2. An empty payload, 0 or anything above 3 gives no
    // slot.
    if (payload.isEmpty() || at(payload, 0) < 1 || at(payload, 0) > 3) return std::nullopt;
    return at(payload, 0) - 1;
}

EmulatedDeviceSettings::Outcome EmulatedDeviceSettings::apply(EnmCommand command, const QByteArray& payload) {
    using C = EnmCommand;
    const CommandInfo& row = commandInfo(command);
    // Non-requests, requests without a reply command, and the link's own requests all get an empty
    // Outcome.
    if (!row.isRequest || !row.counterpart || !isSettingOrQuery(command)) return {};
    const EnmCommand replyCommand = *row.counterpart;

    Outcome outcome{true, std::nullopt, {}};
    const auto refuse = [&](const QString& why) {
        outcome.error = enumText(command) + QStringLiteral(": ") + why;
        return outcome;
    };
    const auto answer = [&](QByteArray replyPayload) {
        outcome.reply = Reply{replyCommand, std::move(replyPayload)};
        return outcome;
    };

    if (command == C::setSoundModeAdvancedRequest) {
        // The advanced mode request is two enable bytes plus either 9 or 12 order entries, hence
        // 11 or 14 bytes.
        if (payload.size() != 11 && payload.size() != 14)
            return refuse(QStringLiteral("payload of %1 bytes, expected 11 or 14").arg(payload.size()));
    } else if (payload.size() != row.payloadSize) {
        return refuse(
            QStringLiteral("payload of %1 bytes, expected %2").arg(payload.size()).arg(row.payloadSize));
    }
    // An empty payload reads as 0; it gets past the size check only when the table's payload size
    // is 0.
    const std::uint8_t first = payload.isEmpty() ? 0 : at(payload, 0);
    const auto* setting = std::find_if(std::begin(byteSettings), std::end(byteSettings),
                                       [command](const ByteSetting& s) { return s.command == command; });
    if (setting != std::end(byteSettings)) {
        // The byte is stored as sent, without any range check.
        this->*(setting->field) = first;
        return answer(ack());
    }

    switch (command) {
        case C::getTransmitterVersionRequest: {
            // Report byte 16 the region byte, bytes 25 to 33 the three version texts.
            QByteArray reply(commandInfo(replyCommand).payloadSize, '\0');
            // Index 12 is report byte 16, following the same minus-4 rule as the device's
            // payloads.
            reply[16 - 4] = static_cast<char>(regionByte);
            reply.replace(25 - 4, 9, transmitterVersionText.left(9));
            return answer(reply);
        }
        case C::getTransmitterVersionQ50Request: {
            // Bytes 25 to 44 the five version texts; 45 to 50 the Bluetooth address, each byte masked
            // with the last character of the Bluetooth version (byte 44).
            QByteArray reply(commandInfo(replyCommand).payloadSize, '\0');
            reply.replace(
                25 - 4, 20,
                transmitterVersionText.left(9) + hdmiVersionText.left(8) + bluetoothVersionText.left(3));
            // Byte 44 is the last of the 20 text bytes, since 25 + 19 = 44. An address byte of
            // 0xA5 masked with 0x31 goes out as 0x94.
            const auto mask = static_cast<std::uint8_t>(reply[44 - 4]);
            for (int i = 0; i < 6; ++i) reply[45 - 4 + i] = static_cast<char>(bluetoothAddress[i] ^ mask);
            return answer(reply);
        }
        case C::setSoundModeAdvancedRequest:
            soundModeEnableA = at(payload, 0);
            soundModeEnableB = at(payload, 1);
            // Everything after the two enable bytes is the order: 9 or 12 entries.
            soundModeOrder = payload.mid(2);
            return answer(ack());
        case C::setPresetParameterRequest: {
            const auto slot = slotOf(payload);
            if (!slot) return refuse(QStringLiteral("no custom slot %1").arg(first));
            // Payload bytes 1 to 24 are the bands and byte 25 is the base mode.
            for (int band = 0; band < 24; ++band) presets[*slot].bands[band] = at(payload, 1 + band);
            presets[*slot].baseModeNo = at(payload, 25);
            return answer(ack());
        }
        case C::setPresetNameRequest: {
            const auto slot = slotOf(payload);
            const int part = at(payload, 1);
            if (!slot || part > 2) return refuse(QStringLiteral("no slot %1 part %2").arg(first).arg(part));
            // Parts 0 and 1 hold 48 bytes each and part 2 holds 32. Part 1, for example, lands at
            // offsets 48 to 95.
            const int length = part < 2 ? namePortion : 128 - 2 * namePortion;
            presetNames[*slot].replace(part * namePortion, length, payload.mid(2, length));
            // The reply echoes the slot and part bytes.
            return answer(payload.left(2));
        }
        case C::getPresetNameRequest: {
            const auto slot = slotOf(payload);
            const int part = at(payload, 1);
            if (!slot || part > 2) return refuse(QStringLiteral("no slot %1 part %2").arg(first).arg(part));
            QByteArray portion = presetNames[*slot].mid(part * namePortion, namePortion);
            // Part 2 reads only 32 stored bytes, and the padding brings every answer to 48.
            portion.append(namePortion - portion.size(), '\0');
            return answer(payload.left(2) + portion);
        }
        case C::getPresetParameterRequest: {
            const auto slot = slotOf(payload);
            if (!slot) return refuse(QStringLiteral("no custom slot %1").arg(first));
            // The slot is echoed as sent, so it is 1-based.
            QByteArray reply(1, static_cast<char>(first));
            for (const std::uint8_t band : presets[*slot].bands) reply.append(static_cast<char>(band));
            reply.append(static_cast<char>(presets[*slot].baseModeNo));
            return answer(reply);
        }
        case C::setAudioDelayRequest:
            for (int i = 0; i < 3; ++i) audioDelays[i] = at(payload, i);
            return answer(ack());
        case C::setChatSelectorRequest:
            chatSelector = first;
            // Bit 0 the chosen chat input, bit 1 the one in use: the device switches at once.
            return answer(QByteArray(1, static_cast<char>(first ? 0x03 : 0x00)));
        case C::setPrimaryColorRequest:
            for (int i = 0; i < 3; ++i) {
                leftColor[i] = at(payload, i);
                rightColor[i] = at(payload, 3 + i);
            }
            // Payload bytes 6 and 7 follow the two three-byte colours.
            ledIndex = at(payload, 6);
            indexOnly = at(payload, 7);
            return answer(ack());
        case C::getPrimaryColorRequest: {
            QByteArray reply;
            for (const std::uint8_t c : leftColor) reply.append(static_cast<char>(c));
            for (const std::uint8_t c : rightColor) reply.append(static_cast<char>(c));
            // The reply is six bytes: left RGB, then right RGB.
            return answer(reply);
        }
        case C::rebootRequest:
            // Only the target is stored here; the reboot itself is carried out by the device after
            // the reply.
            rebootTarget = first;
            return answer(ack());
        default:
            return {};  // the link's own requests: authentication, versions, initial information
    }
}
