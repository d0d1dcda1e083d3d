#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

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

namespace enm_command_detail {
using C = EnmCommand;
constexpr CommandInfo request(C c, std::string_view n, C reply, bool awaits, WaitOrder order, int size) {
    return {c, n, true, reply, awaits, order, size};
}
constexpr CommandInfo reply(C c, std::string_view n, C request, int size) {
    return {c, n, false, request, false, WaitOrder::none, size};
}
constexpr auto W = WaitOrder::writeThenArm;  // built by the request manager
constexpr auto A = WaitOrder::armThenWrite;
}  // namespace enm_command_detail

inline constexpr auto kCommandTable = [] {
    using namespace enm_command_detail;
    return std::to_array<CommandInfo>({
        request(C::authenticationRequest, "authenticationRequest", C::authenticationResponse, true, W, 0),
        reply(C::authenticationResponse, "authenticationResponse", C::authenticationRequest, 4),
        request(C::getTransmitterVersionRequest, "getTransmitterVersionRequest", C::getTransmitterVersionResponse, true, W, 0),
        reply(C::getTransmitterVersionResponse, "getTransmitterVersionResponse", C::getTransmitterVersionRequest, 30),
        request(C::getReceiverVersionRequest, "getReceiverVersionRequest", C::getReceiverVersionResponse, true, W, 0),
        reply(C::getReceiverVersionResponse, "getReceiverVersionResponse", C::getReceiverVersionRequest, 35),
        request(C::getTransmitterVersionQ50Request, "getTransmitterVersionQ50Request", C::getTransmitterVersionQ50Response, true, W, 0),
        reply(C::getTransmitterVersionQ50Response, "getTransmitterVersionQ50Response", C::getTransmitterVersionQ50Request, 47),
        request(C::getInitialInformationRequest, "getInitialInformationRequest", C::getInitialInformationResponse, true, W, 0),
        reply(C::getInitialInformationResponse, "getInitialInformationResponse", C::getInitialInformationRequest, 38),
        request(C::setVolumeRequest, "setVolumeRequest", C::setVolumeResponse, true, W, 1),
        reply(C::setVolumeResponse, "setVolumeResponse", C::setVolumeRequest, 1),
        request(C::setSoundModeRequest, "setSoundModeRequest", C::setSoundModeResponse, true, W, 1),
        reply(C::setSoundModeResponse, "setSoundModeResponse", C::setSoundModeRequest, 1),
        request(C::setRearSpeakerVolumeRequest, "setRearSpeakerVolumeRequest", C::setRearSpeakerVolumeResponse, true, W, 1),
        reply(C::setRearSpeakerVolumeResponse, "setRearSpeakerVolumeResponse", C::setRearSpeakerVolumeRequest, 1),
        request(C::setChatVolumeRequest, "setChatVolumeRequest", C::setChatVolumeResponse, true, W, 1),
        reply(C::setChatVolumeResponse, "setChatVolumeResponse", C::setChatVolumeRequest, 1),
        request(C::setBassLevelRequest, "setBassLevelRequest", C::setBassLevelResponse, true, W, 1),
        reply(C::setBassLevelResponse, "setBassLevelResponse", C::setBassLevelRequest, 1),
        request(C::setAutoPowerOffRequest, "setAutoPowerOffRequest", C::setAutoPowerOffResponse, true, W, 1),
        reply(C::setAutoPowerOffResponse, "setAutoPowerOffResponse", C::setAutoPowerOffRequest, 1),
        request(C::setLightingRequest, "setLightingRequest", C::setLightingResponse, true, W, 1),
        reply(C::setLightingResponse, "setLightingResponse", C::setLightingRequest, 1),
        // Two enable bytes and the mode order: 11 bytes for nine modes, 14 for twelve.
        request(C::setSoundModeAdvancedRequest, "setSoundModeAdvancedRequest", C::setSoundModeAdvancedResponse, true, A, kVariablePayload),
        reply(C::setSoundModeAdvancedResponse, "setSoundModeAdvancedResponse", C::setSoundModeAdvancedRequest, 1),
        request(C::setPresetParameterRequest, "setPresetParameterRequest", C::setPresetParameterResponse, true, A, 26),
        reply(C::setPresetParameterResponse, "setPresetParameterResponse", C::setPresetParameterRequest, 1),
        request(C::getPresetNameRequest, "getPresetNameRequest", C::getPresetNameResponse, true, W, 2),
        reply(C::getPresetNameResponse, "getPresetNameResponse", C::getPresetNameRequest, 50),
        request(C::setPresetNameRequest, "setPresetNameRequest", C::setPresetNameResponse, true, A, 50),
        reply(C::setPresetNameResponse, "setPresetNameResponse", C::setPresetNameRequest, 2),
        request(C::setVirtualSurroundRequest, "setVirtualSurroundRequest", C::setVirtualSurroundResponse, true, A, 1),
        reply(C::setVirtualSurroundResponse, "setVirtualSurroundResponse", C::setVirtualSurroundRequest, 1),
        request(C::getPresetParameterRequest, "getPresetParameterRequest", C::getPresetParameterResponse, true, W, 1),
        reply(C::getPresetParameterResponse, "getPresetParameterResponse", C::getPresetParameterRequest, 26),
        request(C::setSelectorRequest, "setSelectorRequest", C::setSelectorResponse, true, W, 1),
        reply(C::setSelectorResponse, "setSelectorResponse", C::setSelectorRequest, 1),
        request(C::setAudioDelayRequest, "setAudioDelayRequest", C::setAudioDelayResponse, true, A, 3),
        reply(C::setAudioDelayResponse, "setAudioDelayResponse", C::setAudioDelayRequest, 1),
        request(C::setHdmiControlRequest, "setHdmiControlRequest", C::setHdmiControlResponse, true, A, 1),
        reply(C::setHdmiControlResponse, "setHdmiControlResponse", C::setHdmiControlRequest, 1),
        request(C::setChatSelectorRequest, "setChatSelectorRequest", C::setChatSelectorResponse, true, A, 1),
        reply(C::setChatSelectorResponse, "setChatSelectorResponse", C::setChatSelectorRequest, 1),
        request(C::setPowerOnSpeakSelNameRequest, "setPowerOnSpeakSelNameRequest", C::setPowerOnSpeakSelNameResponse, true, A, 1),
        reply(C::setPowerOnSpeakSelNameResponse, "setPowerOnSpeakSelNameResponse", C::setPowerOnSpeakSelNameRequest, 1),
        request(C::setVolumeBalanceRequest, "setVolumeBalanceRequest", C::setVolumeBalanceResponse, true, W, 1),
        reply(C::setVolumeBalanceResponse, "setVolumeBalanceResponse", C::setVolumeBalanceRequest, 1),
        request(C::getDiagnosticInfoRequest, "getDiagnosticInfoRequest", C::getDiagnosticInfoResponse, true, A, 0),
        // Progress byte, one byte of its own, then up to 58 log bytes.
        reply(C::getDiagnosticInfoResponse, "getDiagnosticInfoResponse", C::getDiagnosticInfoRequest, kVariablePayload),
        request(C::setBtAutoConnectRequest, "setBtAutoConnectRequest", C::setBtAutoConnectResponse, true, A, 1),
        reply(C::setBtAutoConnectResponse, "setBtAutoConnectResponse", C::setBtAutoConnectRequest, 1),
        request(C::skyworksPairingRequest, "skyworksPairingRequest", C::skyworksPairingResponse, true, A, 1),
        reply(C::skyworksPairingResponse, "skyworksPairingResponse", C::skyworksPairingRequest, 1),
        request(C::startFirmwareUpdateRequest, "startFirmwareUpdateRequest", C::startFirmwareUpdateResponse, true, A, 25),
        reply(C::startFirmwareUpdateResponse, "startFirmwareUpdateResponse", C::startFirmwareUpdateRequest, 1),
        // Target, chunk length and the chunk itself; the device asks for the next chunk instead of replying.
        {C::sendFirmwareData, "sendFirmwareData", true, std::nullopt, false, WaitOrder::none, kVariablePayload},
        request(C::setPrimaryColorRequest, "setPrimaryColorRequest", C::setPrimaryColorResponse, true, A, 8),
        reply(C::setPrimaryColorResponse, "setPrimaryColorResponse", C::setPrimaryColorRequest, 1),
        request(C::getPrimaryColorRequest, "getPrimaryColorRequest", C::getPrimaryColorResponse, true, A, 0),
        reply(C::getPrimaryColorResponse, "getPrimaryColorResponse", C::getPrimaryColorRequest, 6),
        request(C::rebootRequest, "rebootRequest", C::rebootResponse, true, A, 1),
        reply(C::rebootResponse, "rebootResponse", C::rebootRequest, 1),
        request(C::blinkLedRequest, "blinkLedRequest", C::blinkLedResponse, true, A, 1),
        reply(C::blinkLedResponse, "blinkLedResponse", C::blinkLedRequest, 1),
        request(C::setOPSoundLevelRequest, "setOPSoundLevelRequest", C::setOPSoundLevelResponse, true, A, 1),
        reply(C::setOPSoundLevelResponse, "setOPSoundLevelResponse", C::setOPSoundLevelRequest, 1),
    });
}();

// The row of a command.
[[nodiscard]] const CommandInfo& commandInfo(EnmCommand command);
// The command with this identifier, or none for identifiers that only the device sends
// (notifications, firmware data requests) and unknown bytes.
[[nodiscard]] std::optional<EnmCommand> enmCommandFromId(std::uint8_t id);
[[nodiscard]] constexpr std::uint8_t commandId(EnmCommand command) { return static_cast<std::uint8_t>(command); }
// "EnmCommand.setVolumeRequest"
[[nodiscard]] QString enumText(EnmCommand command);
