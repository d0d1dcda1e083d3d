#pragma once

#include <QByteArray>

class TavrionDevice;

// Decodes the replies that a transmitter sends to the application's requests and drives the initial
// chain: each reply of the chain asks for the next item. The link picks the operation by the reply's
// identifier; a reply without a decoder is consumed without action.
class ResponseCommandHandler {
public:
    explicit ResponseCommandHandler(TavrionDevice& device) : device_(device) {}

    void handleAuthenticationResponse(const QByteArray& frame);
    void handleGetTransmitterVersionResponse(const QByteArray& frame);
    void handleGetTransmitterVersionQ50Response(const QByteArray& frame);
    void handleGetInitialInformationResponse(const QByteArray& frame);
    void handleGetPresetNameResponse(const QByteArray& frame);
    void handleGetPresetParameterResponse(const QByteArray& frame);
    void handleStartFirmwareUpdateResponse(const QByteArray& frame);
    void handleGetDiagnosticInfoResponse(const QByteArray& frame);
    void handleSetPresetNameResponse(const QByteArray& frame);

private:
    TavrionDevice& device_;
};
