#pragma once

#include "platform/scheduler.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <optional>

class TavrionDevice;

// The link's side of a firmware transfer: answers the device's data requests with the chunks the
// updater's provider gives and hands the device's status back to the updater. The link passes it
// every report while an update runs.
class FirmwareUpdateHandler {
public:
    // The pause between two chunks of a streaming request: the device takes them back to back but
    // needs a moment for each.
    static constexpr std::chrono::milliseconds kStreamingPace{1};

    explicit FirmwareUpdateHandler(TavrionDevice& device);
    ~FirmwareUpdateHandler();
    FirmwareUpdateHandler(const FirmwareUpdateHandler&) = delete;
    FirmwareUpdateHandler& operator=(const FirmwareUpdateHandler&) = delete;

    void handleFirmwareCommands(const QByteArray& frame);

    // Whether a streaming request is still sending.
    [[nodiscard]] bool streaming() const { return streamTimer_ != kNoTimer; }

private:
    void answerDataRequest(int target, int requestedLength);
    void startStreaming(int target, int requestedLength);
    void streamStep(int target, int requestedLength, std::optional<QByteArray> chunk);
    void handleStatus(int target, int result);
    // A request the link cannot answer within one report ends the transfer as failed.
    [[nodiscard]] bool acceptsRequest(int target, int requestedLength);
    [[nodiscard]] std::optional<QByteArray> nextChunk(int target, int requestedLength) const;

    TavrionDevice& device_;
    Scheduler& scheduler_;
    TimerId streamTimer_ = kNoTimer;
};
