// The device link's setting and query requests. The fixed-size ones are built by the request
// manager; the rest are built here. Every one goes out as its row of the command table says.
#include "model/drivers/tavrion_device.h"

#include "model/utils/string_utils.h"

// Forwards to the request manager unchanged, with no check of its own; the manager's method of the
// same name does the work, as do the other one-line forwarders below.
void TavrionDevice::getTransmitterVersionRequest() {
    _requestManager.getTransmitterVersionRequest();
}

void TavrionDevice::getTransmitterVersionQ50Request() {
    _requestManager.getTransmitterVersionQ50Request();
}

void TavrionDevice::setVolumeRequest(qint64 volume) {
    _requestManager.setVolumeRequest(volume);
}

void TavrionDevice::setSoundModeRequest(qint64 modeNo) {
    _requestManager.setSoundModeRequest(modeNo);
}

void TavrionDevice::setRearSpeakerVolumeRequest(qint64 level) {
    _requestManager.setRearSpeakerVolumeRequest(level);
}

void TavrionDevice::setChatVolumeRequest(qint64 level) {
    _requestManager.setChatVolumeRequest(level);
}

void TavrionDevice::setBassLevelRequest(qint64 level) {
    _requestManager.setBassLevelRequest(level);
}

void TavrionDevice::setAutoPowerOffRequest(bool on) {
    _requestManager.setAutoPowerOffRequest(on);
}

void TavrionDevice::setAutoPowerOffDurationRequest(qint64 duration) {
    _requestManager.setAutoPowerOffDurationRequest(duration);
}

void TavrionDevice::setLightingRequest(bool on) {
    _requestManager.setLightingRequest(on);
}

// The payload builder returns an optional: if it gives no value for these flags and this order,
// nothing is sent and the caller is not told. When a payload is built, the result of request is
// dropped.
void TavrionDevice::setSoundModeAdvancedRequest(const QList<bool>& enableFlags, const QList<qint64>& order) {
    if (const auto payload = RequestManager::soundModeAdvancedPayload(enableFlags, order))
        (void)request(EnmCommand::setSoundModeAdvancedRequest, *payload);
}

// Same pattern as above: a slot and equaliser that give no payload send nothing.
void TavrionDevice::setPresetParameterRequest(qint64 slot, const CustomEq& eq) {
    if (const auto payload = RequestManager::presetParameterPayload(slot, eq))
        (void)request(EnmCommand::setPresetParameterRequest, *payload);
}

void TavrionDevice::getPresetNameRequest(qint64 slot, qint64 position) {
    _requestManager.getPresetNameRequest(slot, position);
}

void TavrionDevice::setPresetNameRequest(qint64 slot, const QString& name) {
    // The later parts are sent from the replies, out of the bytes kept here.
    keptNameBytes_ = StringUtils::encodeAndTruncate(name);
    // Starts at part 0. A second call before the last part has gone replaces keptNameBytes_, so
    // any later parts would then come from the new name.
    prepareAndSendPresetNameRequest(slot, keptNameBytes_, 0);
}

// The bytes are taken by reference, so a call that passes keptNameBytes_ reads whatever that
// member holds at the moment of the call.
void TavrionDevice::prepareAndSendPresetNameRequest(qint64 slot, const QByteArray& nameBytes, qint64 part) {
    (void)request(EnmCommand::setPresetNameRequest, RequestManager::presetNamePayload(slot, nameBytes, part));
}

// The payload is what RequestManager::switchByte gives for the flag; the HDMI control, power-on
// name and Bluetooth auto-connect settings use the same helper.
void TavrionDevice::setVirtualSurroundRequest(bool on) {
    (void)request(EnmCommand::setVirtualSurroundRequest, RequestManager::switchByte(on));
}

void TavrionDevice::getPresetParameterRequest(qint64 slot) {
    _requestManager.getPresetParameterRequest(slot);
}

void TavrionDevice::setSelectorRequest(Selector selector) {
    _requestManager.setSelectorRequest(selector);
}

// The three delays, one per input, go into a single payload, and none of them is range-checked
// here.
void TavrionDevice::setAudioDelayRequest(qint64 usb, qint64 hdmi, qint64 tv) {
    (void)request(EnmCommand::setAudioDelayRequest, RequestManager::audioDelayPayload(usb, hdmi, tv));
}

void TavrionDevice::setHdmiControlRequest(bool on) {
    (void)request(EnmCommand::setHdmiControlRequest, RequestManager::switchByte(on));
}

// The request is sent at once, though the name has no Request suffix;
// RequestManager::chatSelectorByte turns the selector into the payload.
void TavrionDevice::setChatSelector(ChatSelector selector) {
    (void)request(EnmCommand::setChatSelectorRequest, RequestManager::chatSelectorByte(selector));
}

void TavrionDevice::setPowerOnSpeakSelName(bool on) {
    (void)request(EnmCommand::setPowerOnSpeakSelNameRequest, RequestManager::switchByte(on));
}

void TavrionDevice::setVolumeBalanceRequest(qint64 balance) {
    _requestManager.setVolumeBalanceRequest(balance);
}

void TavrionDevice::setBtAutoConnectRequest(bool on) {
    (void)request(EnmCommand::setBtAutoConnectRequest, RequestManager::switchByte(on));
}

// RequestManager::valueByte builds the payload of single-number settings: the pairing value here,
// and the reboot target, LED blink value and OP sound level below.
void TavrionDevice::skyworksPairingRequest(qint64 value) {
    (void)request(EnmCommand::skyworksPairingRequest, RequestManager::valueByte(value));
}

// Two colour triples, left then right, plus the LED index and the indexOnly flag go to one payload
// builder, which decides what indexOnly changes.
void TavrionDevice::setPrimaryColorRequest(qint64 leftRed, qint64 leftGreen, qint64 leftBlue, qint64 rightRed,
                                           qint64 rightGreen, qint64 rightBlue, qint64 ledIndex,
                                           bool indexOnly) {
    (void)request(EnmCommand::setPrimaryColorRequest,
                  RequestManager::primaryColorPayload(leftRed, leftGreen, leftBlue, rightRed, rightGreen,
                                                      rightBlue, ledIndex, indexOnly));
}

// Sent as the command alone, with no payload.
void TavrionDevice::getPrimaryColorRequest() {
    (void)request(EnmCommand::getPrimaryColorRequest);
}

// The command sent is rebootRequest, with the target as its value payload.
void TavrionDevice::setRebootRequest(qint64 target) {
    (void)request(EnmCommand::rebootRequest, RequestManager::valueByte(target));
}

void TavrionDevice::setBlinkLedRequest(qint64 value) {
    (void)request(EnmCommand::blinkLedRequest, RequestManager::valueByte(value));
}

void TavrionDevice::setOPSoundLevelRequest(qint64 level) {
    (void)request(EnmCommand::setOPSoundLevelRequest, RequestManager::valueByte(level));
}
