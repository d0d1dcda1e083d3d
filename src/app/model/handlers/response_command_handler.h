#pragma once

#include "model/state/device_enums.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class TavrionDevice;
class TavrionModel;

// Decodes the replies that a transmitter sends to the application's requests and drives the initial
// chain: each reply of the chain asks for the next item. The link picks the operation by the reply's
// identifier; a reply without a decoder is consumed without action. Everything the chain needs to
// know between replies lives on the link; the handler keeps nothing of its own.
class ResponseCommandHandler {
public:
    // A "000" middle version text means the transmitter has not finished starting; it is asked again
    // this many times, this far apart, in the life of the link.
    static constexpr int kVersionRetries = 3;
    static constexpr std::chrono::milliseconds kVersionRetryDelay{500};

    explicit ResponseCommandHandler(TavrionDevice& device);

    void handleAuthenticationResponse(const QByteArray& frame);
    void handleGetTransmitterVersionResponse(const QByteArray& frame);
    void handleGetTransmitterVersionQ50Response(const QByteArray& frame);
    void handleGetReceiverVersionResponse(const QByteArray& frame);
    void handleGetInitialInformationResponse(const QByteArray& frame);
    void handleGetPresetNameResponse(const QByteArray& frame);
    void handleGetPresetParameterResponse(const QByteArray& frame);
    void handleSetPresetNameResponse(const QByteArray& frame);
    void handleSetChatSelectorResponse(const QByteArray& frame);
    void handleGetPrimaryColorResponse(const QByteArray& frame);
    void handleGetDiagnosticInfoResponse(const QByteArray& frame);
    void handleStartFirmwareUpdateResponse(const QByteArray& frame);

    // The Bluetooth address of a second-generation version reply: bytes 45-50, each XOR-ed with byte
    // 44, as upper-case hexadecimal pairs joined by ":".
    [[nodiscard]] static QString bluetoothAddress(const QByteArray& frame);
    // The model tag of a connected transmitter; the region byte tells an edition the application does
    // not know ("XV-Q20S-UNKNOWN").
    [[nodiscard]] static QStringList _determineConnectedTags(Model model, Region region, int regionByte);
    // The model tag of a stored set; never the unknown edition.
    [[nodiscard]] static QStringList _modelTagsFromDevice(const TavrionModel& set);
    // Records the connected model in the stored history, seeding it first from every known set when
    // it is empty; then calls `done`. A failure is logged and does not keep `done` from running.
    static void _ensureAndPersistConnectedHistory(Model model, Region region, int regionByte,
                                                  std::function<void()> done);

private:
    // Runs `step` later only while this handler (and so its link) still exists.
    [[nodiscard]] std::function<void()> whileAlive(std::function<void()> step) const;
    // Whether the reply's slot byte names one of the three custom slots; logs when it does not.
    [[nodiscard]] static bool validSlotByte(const char* reply, int slotByte);

    TavrionDevice& device_;
    // Expires with the handler: steps that wait (the retry delay, the history store) check it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
