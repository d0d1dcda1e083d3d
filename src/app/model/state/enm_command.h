#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

// The commands of the device protocol, each carrying its one-byte identifier. A reply's identifier
// is its request's plus one; the firmware data frame has no reply.
enum class EnmCommand : std::uint8_t {
    authenticationRequest = 0x01,
    authenticationResponse = 0x02,
    getTransmitterVersionRequest = 0x10,
    getTransmitterVersionResponse = 0x11,
    getReceiverVersionRequest = 0x12,
    getReceiverVersionResponse = 0x13,
    getTransmitterVersionQ50Request = 0x14,
    getTransmitterVersionQ50Response = 0x15,
    getInitialInformationRequest = 0x20,
    getInitialInformationResponse = 0x21,
    setVolumeRequest = 0x22,
    setVolumeResponse = 0x23,
    setSoundModeRequest = 0x26,
    setSoundModeResponse = 0x27,
    setRearSpeakerVolumeRequest = 0x28,
    setRearSpeakerVolumeResponse = 0x29,
    setChatVolumeRequest = 0x2A,
    setChatVolumeResponse = 0x2B,
    setBassLevelRequest = 0x2C,
    setBassLevelResponse = 0x2D,
    setAutoPowerOffRequest = 0x2E,
    setAutoPowerOffResponse = 0x2F,
    setLightingRequest = 0x30,
    setLightingResponse = 0x31,
    setSoundModeAdvancedRequest = 0x32,
    setSoundModeAdvancedResponse = 0x33,
    setPresetParameterRequest = 0x34,
    setPresetParameterResponse = 0x35,
    getPresetNameRequest = 0x36,
    getPresetNameResponse = 0x37,
    setPresetNameRequest = 0x38,
    setPresetNameResponse = 0x39,
    setVirtualSurroundRequest = 0x3A,
    setVirtualSurroundResponse = 0x3B,
    getPresetParameterRequest = 0x48,
    getPresetParameterResponse = 0x49,
    setSelectorRequest = 0x4A,
    setSelectorResponse = 0x4B,
    setAudioDelayRequest = 0x4F,
    setAudioDelayResponse = 0x50,
    setHdmiControlRequest = 0x51,
    setHdmiControlResponse = 0x52,
    setChatSelectorRequest = 0x53,
    setChatSelectorResponse = 0x54,
    setPowerOnSpeakSelNameRequest = 0x55,
    setPowerOnSpeakSelNameResponse = 0x56,
    setVolumeBalanceRequest = 0x57,
    setVolumeBalanceResponse = 0x58,
    getDiagnosticInfoRequest = 0x5A,
    getDiagnosticInfoResponse = 0x5B,
    setBtAutoConnectRequest = 0x5C,
    setBtAutoConnectResponse = 0x5D,
    skyworksPairingRequest = 0x5E,
    skyworksPairingResponse = 0x5F,
    startFirmwareUpdateRequest = 0x60,
    startFirmwareUpdateResponse = 0x61,
    sendFirmwareData = 0x63,
    setPrimaryColorRequest = 0x66,
    setPrimaryColorResponse = 0x67,
    getPrimaryColorRequest = 0x68,
    getPrimaryColorResponse = 0x69,
    rebootRequest = 0x70,
    rebootResponse = 0x71,
    blinkLedRequest = 0x72,
    blinkLedResponse = 0x73,
    setOPSoundLevelRequest = 0xB0,
    setOPSoundLevelResponse = 0xB1,
};

// How a request's reply wait is ordered against its write. Requests built by the request manager
// write first and arm afterwards; the others arm first. The device sees no difference, but a failed
// authentication write must not arm a wait.
enum class WaitOrder : std::uint8_t { none, writeThenArm, armThenWrite };

// A payload size that depends on the arguments (sound-mode order, firmware chunk, device log).
inline constexpr int kVariablePayload = -1;

// One row per command: everything the requests, the sequencer, the decoders, the emulator and the
// tests need to know about it. A new request is one row here plus a small method on the link.
struct CommandInfo {
    EnmCommand command;
    std::string_view name;
    bool isRequest;
    // The awaited reply of a request, the request of a reply (none for the firmware data frame).
    std::optional<EnmCommand> counterpart;
    // Whether sending the request arms a reply wait.
    bool awaitsReply;
    WaitOrder waitOrder;
    // Request: the payload the request carries; reply: the payload the device sends, as far as the
    // decoders read it (a plain acknowledgement carries one status byte).
    int payloadSize;
};

// Rows of the table: a request with its awaited reply and the order of wait and write, a reply with
// its request, and the one request that no reply answers.
#define TAVRION_REQUEST(name, replyName, order, size) \
    CommandInfo{EnmCommand::name, #name, true, EnmCommand::replyName, true, WaitOrder::order, size}
#define TAVRION_REPLY(name, requestName, size) \
    CommandInfo{EnmCommand::name, #name, false, EnmCommand::requestName, false, WaitOrder::none, size}
#define TAVRION_NO_REPLY(name, size) \
    CommandInfo{EnmCommand::name, #name, true, std::nullopt, false, WaitOrder::none, size}

// clang-format off
inline constexpr auto kCommandTable = std::to_array<CommandInfo>({
    TAVRION_REQUEST(authenticationRequest, authenticationResponse, writeThenArm, 0),
    TAVRION_REPLY(authenticationResponse, authenticationRequest, 4),
    TAVRION_REQUEST(getTransmitterVersionRequest, getTransmitterVersionResponse, writeThenArm, 0),
    TAVRION_REPLY(getTransmitterVersionResponse, getTransmitterVersionRequest, 30),
    TAVRION_REQUEST(getReceiverVersionRequest, getReceiverVersionResponse, writeThenArm, 0),
    TAVRION_REPLY(getReceiverVersionResponse, getReceiverVersionRequest, 35),
    TAVRION_REQUEST(getTransmitterVersionQ50Request, getTransmitterVersionQ50Response, writeThenArm, 0),
    TAVRION_REPLY(getTransmitterVersionQ50Response, getTransmitterVersionQ50Request, 47),
    TAVRION_REQUEST(getInitialInformationRequest, getInitialInformationResponse, writeThenArm, 0),
    TAVRION_REPLY(getInitialInformationResponse, getInitialInformationRequest, 38),
    TAVRION_REQUEST(setVolumeRequest, setVolumeResponse, writeThenArm, 1),
    TAVRION_REPLY(setVolumeResponse, setVolumeRequest, 1),
    TAVRION_REQUEST(setSoundModeRequest, setSoundModeResponse, writeThenArm, 1),
    TAVRION_REPLY(setSoundModeResponse, setSoundModeRequest, 1),
    TAVRION_REQUEST(setRearSpeakerVolumeRequest, setRearSpeakerVolumeResponse, writeThenArm, 1),
    TAVRION_REPLY(setRearSpeakerVolumeResponse, setRearSpeakerVolumeRequest, 1),
    TAVRION_REQUEST(setChatVolumeRequest, setChatVolumeResponse, writeThenArm, 1),
    TAVRION_REPLY(setChatVolumeResponse, setChatVolumeRequest, 1),
    TAVRION_REQUEST(setBassLevelRequest, setBassLevelResponse, writeThenArm, 1),
    TAVRION_REPLY(setBassLevelResponse, setBassLevelRequest, 1),
    TAVRION_REQUEST(setAutoPowerOffRequest, setAutoPowerOffResponse, writeThenArm, 1),
    TAVRION_REPLY(setAutoPowerOffResponse, setAutoPowerOffRequest, 1),
    TAVRION_REQUEST(setLightingRequest, setLightingResponse, writeThenArm, 1),
    TAVRION_REPLY(setLightingResponse, setLightingRequest, 1),
    // Two enable bytes and the mode order: 11 bytes for nine modes, 14 for twelve.
    TAVRION_REQUEST(setSoundModeAdvancedRequest, setSoundModeAdvancedResponse, armThenWrite, kVariablePayload),
    TAVRION_REPLY(setSoundModeAdvancedResponse, setSoundModeAdvancedRequest, 1),
    TAVRION_REQUEST(setPresetParameterRequest, setPresetParameterResponse, armThenWrite, 26),
    TAVRION_REPLY(setPresetParameterResponse, setPresetParameterRequest, 1),
    TAVRION_REQUEST(getPresetNameRequest, getPresetNameResponse, writeThenArm, 2),
    TAVRION_REPLY(getPresetNameResponse, getPresetNameRequest, 50),
    TAVRION_REQUEST(setPresetNameRequest, setPresetNameResponse, armThenWrite, 50),
    TAVRION_REPLY(setPresetNameResponse, setPresetNameRequest, 2),
    TAVRION_REQUEST(setVirtualSurroundRequest, setVirtualSurroundResponse, armThenWrite, 1),
    TAVRION_REPLY(setVirtualSurroundResponse, setVirtualSurroundRequest, 1),
    TAVRION_REQUEST(getPresetParameterRequest, getPresetParameterResponse, writeThenArm, 1),
    TAVRION_REPLY(getPresetParameterResponse, getPresetParameterRequest, 26),
    TAVRION_REQUEST(setSelectorRequest, setSelectorResponse, writeThenArm, 1),
    TAVRION_REPLY(setSelectorResponse, setSelectorRequest, 1),
    TAVRION_REQUEST(setAudioDelayRequest, setAudioDelayResponse, armThenWrite, 3),
    TAVRION_REPLY(setAudioDelayResponse, setAudioDelayRequest, 1),
    TAVRION_REQUEST(setHdmiControlRequest, setHdmiControlResponse, armThenWrite, 1),
    TAVRION_REPLY(setHdmiControlResponse, setHdmiControlRequest, 1),
    TAVRION_REQUEST(setChatSelectorRequest, setChatSelectorResponse, armThenWrite, 1),
    TAVRION_REPLY(setChatSelectorResponse, setChatSelectorRequest, 1),
    TAVRION_REQUEST(setPowerOnSpeakSelNameRequest, setPowerOnSpeakSelNameResponse, armThenWrite, 1),
    TAVRION_REPLY(setPowerOnSpeakSelNameResponse, setPowerOnSpeakSelNameRequest, 1),
    TAVRION_REQUEST(setVolumeBalanceRequest, setVolumeBalanceResponse, writeThenArm, 1),
    TAVRION_REPLY(setVolumeBalanceResponse, setVolumeBalanceRequest, 1),
    TAVRION_REQUEST(getDiagnosticInfoRequest, getDiagnosticInfoResponse, armThenWrite, 0),
    // Progress byte, one byte of its own, then up to 58 log bytes.
    TAVRION_REPLY(getDiagnosticInfoResponse, getDiagnosticInfoRequest, kVariablePayload),
    TAVRION_REQUEST(setBtAutoConnectRequest, setBtAutoConnectResponse, armThenWrite, 1),
    TAVRION_REPLY(setBtAutoConnectResponse, setBtAutoConnectRequest, 1),
    TAVRION_REQUEST(skyworksPairingRequest, skyworksPairingResponse, armThenWrite, 1),
    TAVRION_REPLY(skyworksPairingResponse, skyworksPairingRequest, 1),
    TAVRION_REQUEST(startFirmwareUpdateRequest, startFirmwareUpdateResponse, armThenWrite, 25),
    TAVRION_REPLY(startFirmwareUpdateResponse, startFirmwareUpdateRequest, 1),
    // Target, chunk length and the chunk itself; the device asks for the next chunk instead of replying.
    TAVRION_NO_REPLY(sendFirmwareData, kVariablePayload),
    TAVRION_REQUEST(setPrimaryColorRequest, setPrimaryColorResponse, armThenWrite, 8),
    TAVRION_REPLY(setPrimaryColorResponse, setPrimaryColorRequest, 1),
    TAVRION_REQUEST(getPrimaryColorRequest, getPrimaryColorResponse, armThenWrite, 0),
    TAVRION_REPLY(getPrimaryColorResponse, getPrimaryColorRequest, 6),
    TAVRION_REQUEST(rebootRequest, rebootResponse, armThenWrite, 1),
    TAVRION_REPLY(rebootResponse, rebootRequest, 1),
    TAVRION_REQUEST(blinkLedRequest, blinkLedResponse, armThenWrite, 1),
    TAVRION_REPLY(blinkLedResponse, blinkLedRequest, 1),
    TAVRION_REQUEST(setOPSoundLevelRequest, setOPSoundLevelResponse, armThenWrite, 1),
    TAVRION_REPLY(setOPSoundLevelResponse, setOPSoundLevelRequest, 1),
});
// clang-format on
#undef TAVRION_REQUEST
#undef TAVRION_REPLY
#undef TAVRION_NO_REPLY

// The row of a command.
[[nodiscard]] const CommandInfo& commandInfo(EnmCommand command);
// The command with this identifier, or none for identifiers that only the device sends
// (notifications, firmware data requests) and unknown bytes.
[[nodiscard]] std::optional<EnmCommand> enmCommandFromId(std::uint8_t id);
[[nodiscard]] constexpr std::uint8_t commandId(EnmCommand command) {
    return static_cast<std::uint8_t>(command);
}
// Identifiers of the reports that only the device sends: notifications of a change made on the set
// itself. They share the command byte with EnmCommand and never collide with it.
enum class NotificationId : std::uint8_t {
    usbBusReset = 0x03,
    status = 0x06,
    receiverConnect = 0x40,
    batteryLevel = 0x41,
    volume = 0x42,
    soundMode = 0x43,
    micMute = 0x44,
    rearSpeakerVolume = 0x45,
    chatVolume = 0x46,
    bassLevel = 0x47,
    selector = 0x4C,
    volumeBalance = 0x59,
};

// Identifiers of the items a status notification carries in its first payload byte.
enum class StatusItemId : std::uint8_t {
    audioChannel = 0x10,
    soundCustom1 = 0x50,
    soundCustom2 = 0x51,
    soundCustom3 = 0x52,
    soundModeDetail = 0x53,
    soundCustomName1 = 0x54,
    soundCustomName2 = 0x55,
    soundCustomName3 = 0x56,
    updateFlashedProgress = 0x57,
    virtualSurround = 0x80,
    autoOff = 0x81,
    lighting = 0x82,
    powerOnSpeakSelName = 0x83,
    audioDelayUsb = 0x84,
    audioDelayHdmi = 0x85,
    audioDelayTv = 0x86,
    bluetoothMode = 0x87,
    chatSelector = 0x88,
    hdmiControl = 0x89,
    btAutoConnect = 0x8A,
    opSoundLevel = 0x8B,
    primaryColorIndex = 0x8C,
};

// The custom slot's parameter item and name item of custom slot 1-3.
[[nodiscard]] constexpr StatusItemId soundCustomItem(int slot) {
    return static_cast<StatusItemId>(static_cast<int>(StatusItemId::soundCustom1) + slot - 1);
}
[[nodiscard]] constexpr StatusItemId soundCustomNameItem(int slot) {
    return static_cast<StatusItemId>(static_cast<int>(StatusItemId::soundCustomName1) + slot - 1);
}

// Identifiers that only the device sends during a firmware transfer.
enum class FirmwareCommandId : std::uint8_t {
    dataRequest = 0x62,
    status = 0x64,
    streamingDataRequest = 0x65,
};

// The byte on the wire of any of these identifiers.
template <class Id>
    requires std::is_enum_v<Id> && std::is_same_v<std::underlying_type_t<Id>, std::uint8_t>
[[nodiscard]] constexpr std::uint8_t commandId(Id id) {
    return static_cast<std::uint8_t>(id);
}

// "EnmCommand.setVolumeRequest"
[[nodiscard]] QString enumText(EnmCommand command);
