/*
 * Answers the firmware commands a device sends during an update. A data request gets one chunk
 * from the link's data provider. A streaming request sends chunks one after another on a scheduler
 * timer until the provider runs dry, the update is over or a write fails. A status passes its
 * result to the link's status callback and then ends the update. A request larger than one report
 * is turned into a refused status, and the one stream timer, held in streamTimer_, is cancelled on
 * a new stream, on a refusal and on destruction.
 */
#include "model/handlers/firmware_update_handler.h"

#include "app_context.h"
#include "model/drivers/tavrion_device.h"
#include "model/state/enm_command.h"
#include "model/utils/frame_view.h"
#include "core/logger.h"

#include <exception>

FirmwareUpdateHandler::FirmwareUpdateHandler(TavrionDevice& device)
    : device_(device), scheduler_(AppContext::current().service<Scheduler>()) {}

FirmwareUpdateHandler::~FirmwareUpdateHandler() {
    // The next chunk's timer refers to this link.
    cancelTimer(scheduler_, streamTimer_);
}

void FirmwareUpdateHandler::handleFirmwareCommands(const QByteArray& frame) {
    const FrameView view(frame);
    const int target = view.byteOr(4);
    const int value = view.byteOr(5);
    // Any other command id is ignored.
    switch (view.command()) {
        case commandId(FirmwareCommandId::dataRequest):
            answerDataRequest(target, value);
            break;
        case commandId(FirmwareCommandId::streamingDataRequest):
            startStreaming(target, value);
            break;
        case commandId(FirmwareCommandId::status):
            handleStatus(target, value);
            break;
        default:
            break;
    }
}

// An empty chunk counts as the end of the data, the same as no value, so no empty chunk is ever
// sent.
std::optional<QByteArray> FirmwareUpdateHandler::nextChunk(int target, int requestedLength) const {
    const FirmwareDataProvider& provider = device_.firmwareDataProvider();
    if (!provider) return std::nullopt;
    std::optional<QByteArray> chunk = provider(target, requestedLength);
    if (chunk && chunk->isEmpty()) return std::nullopt;
    return chunk;
}

// A request of exactly kMaxFirmwareChunk bytes passes. One byte more stops any running stream and
// reports kFirmwareResultRefusedRequest through handleStatus, which ends the update.
bool FirmwareUpdateHandler::acceptsRequest(int target, int requestedLength) {
    if (requestedLength <= TavrionDevice::kMaxFirmwareChunk) return true;
    logger().error(QStringLiteral("Firmware data request for %1 bytes of target %2 refused: one report "
                                  "carries at most %3; the update has failed")
                       .arg(requestedLength)
                       .arg(target)
                       .arg(TavrionDevice::kMaxFirmwareChunk));
    cancelTimer(scheduler_, streamTimer_);
    handleStatus(target, kFirmwareResultRefusedRequest);
    return false;
}

void FirmwareUpdateHandler::answerDataRequest(int target, int requestedLength) {
    // With no provider set, nothing is answered and no refusal is reported either.
    if (!device_.firmwareDataProvider() || !acceptsRequest(target, requestedLength)) return;
    if (const auto chunk = nextChunk(target, requestedLength))
        (void)device_.setCommandSendFirmwareData(target, *chunk);
}

void FirmwareUpdateHandler::startStreaming(int target, int requestedLength) {
    if (!device_.firmwareDataProvider() || !acceptsRequest(target, requestedLength)) return;
    // One stream per link: a new streaming request takes over from a running one, so the device never
    // receives two interleaved streams.
    cancelTimer(scheduler_, streamTimer_);
    // The first chunk is fetched here; each step after that fetches the next chunk before it sets
    // its timer.
    streamStep(target, requestedLength, nextChunk(target, requestedLength));
}

void FirmwareUpdateHandler::streamStep(int target, int requestedLength, std::optional<QByteArray> chunk) {
    if (!chunk) {
        logger().debug(QStringLiteral("Firmware stream of target %1 ends: no more data").arg(target));
        return;
    }
    // This is checked at every step, so a status that ends the update also stops a stream that is
    // already running.
    if (!device_.firmwareUpdating()) {
        logger().debug(QStringLiteral("Firmware stream of target %1 ends: the update is over").arg(target));
        return;
    }
    if (!device_.setCommandSendFirmwareData(target, *chunk)) {
        logger().warning(
            QStringLiteral("Firmware stream of target %1 ends: a chunk was not written").arg(target));
        return;
    }
    // The next chunk is fetched right after this one is written and carried into the timer, so the
    // provider is always asked one chunk ahead of what has been sent.
    std::optional<QByteArray> next = nextChunk(target, requestedLength);
    streamTimer_ =
        scheduler_.singleShot(kStreamingPace, [this, target, requestedLength, next = std::move(next)] {
            // Cleared first, because the timer has fired and the step below may set a new one.
            streamTimer_ = kNoTimer;
            // Each step runs on its own timer, outside the link's frame handling: nothing may escape it.
            try {
                streamStep(target, requestedLength, next);
            } catch (const std::exception& e) {
                logger().warning(QStringLiteral("Firmware stream failed: ") + QString::fromUtf8(e.what()));
            }
        });
}

// Also reached on a refused request, with kFirmwareResultRefusedRequest. A callback that throws is
// logged and its exception goes no further, so the updating flag is still cleared.
void FirmwareUpdateHandler::handleStatus(int target, int result) {
    // The callback is copied into a local before it is called.
    const FirmwareStatusCallback callback = device_.firmwareStatusCallback();
    if (callback) {
        try {
            callback(target, result);
        } catch (const std::exception& e) {
            logger().warning(QStringLiteral("Firmware status callback failed: ") +
                             QString::fromUtf8(e.what()));
        }
    }
    // The update is over whatever the callback did.
    device_.setFirmwareUpdating(false);
}
