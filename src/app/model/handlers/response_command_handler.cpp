#include "model/handlers/response_command_handler.h"

#include "model/drivers/tavrion_device.h"
#include "model/managers/tavrion_manager.h"

void ResponseCommandHandler::handleAuthenticationResponse(const QByteArray& frame) {
    device_.updateKeyFromAuthentication(frame);
    if (device_.transmitterConnected()) {
        // A re-authentication of a running link only re-synchronises the key, unless a lost reply
        // cut the initial chain short: then the chain goes on from the initial information.
        if (device_.takeChainResume() && !device_.initialized()) device_.getInitialInformationRequest();
        return;
    }
    (void)device_.takeChainResume();
    device_.getInitialInformationRequest();
    const QString uuid = device_.uuid();
    (void)tavrionManager().deliver("onAuthenticationResponseReceived", [&](TavrionProtocolListener& l) {
        l.onAuthenticationResponseReceived(uuid);
    });
}

// The decoders below belong to the reply layouts of the transmitter; until they exist their replies
// are consumed like any other awaited reply.
void ResponseCommandHandler::handleGetTransmitterVersionResponse(const QByteArray&) {}
void ResponseCommandHandler::handleGetTransmitterVersionQ50Response(const QByteArray&) {}
void ResponseCommandHandler::handleGetInitialInformationResponse(const QByteArray&) {}
void ResponseCommandHandler::handleGetPresetNameResponse(const QByteArray&) {}
void ResponseCommandHandler::handleGetPresetParameterResponse(const QByteArray&) {}
void ResponseCommandHandler::handleGetDiagnosticInfoResponse(const QByteArray&) {}
void ResponseCommandHandler::handleSetPresetNameResponse(const QByteArray&) {}

void ResponseCommandHandler::handleStartFirmwareUpdateResponse(const QByteArray&) {
    device_.setFirmwareUpdating(true);
}
