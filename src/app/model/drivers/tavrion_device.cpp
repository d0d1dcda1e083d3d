/*
 * Implements the protocol link of one endpoint. The constructor wires the driver's lost handler,
 * the battery latch and, by endpoint kind, the transmitter or receiver sequencer that receives
 * every input report. Outgoing requests go through `request`, which reads the command table row to
 * decide whether and when to arm a reply wait, and then through `sendRequest`, which takes the
 * next rolling key, frames the payload and writes it. Each armed wait queues its reply and stamps
 * a generation; on expiry it re-authenticates only if it is still the newest wait and its reply is
 * still queued. Incoming frames are matched against that queue before the reply decoders run.
 */
#include "model/drivers/tavrion_device.h"

#include "app_context.h"
#include "model/handlers/firmware_update_handler.h"
#include "model/managers/device_log_capture.h"
#include "model/handlers/notification_handler.h"
#include "model/handlers/response_command_handler.h"
#include "model/managers/tavrion_manager.h"
#include "model/utils/frame_view.h"
#include "model/utils/protocol_utils.h"
#include "model/utils/string_utils.h"
#include "core/logger.h"

#include <algorithm>
#include <exception>

// Members initialise in declaration order, and `scheduler_` is declared before `batteryManager_`,
// so the latch receives a live scheduler.
TavrionDevice::TavrionDevice(std::unique_ptr<ZebDriver> driver)
    : zebDriver_(std::move(driver)),
      _responseHandler(std::make_unique<ResponseCommandHandler>(*this)),
      _notificationHandler(std::make_unique<NotificationHandler>(*this)),
      _firmwareUpdateHandler(std::make_unique<FirmwareUpdateHandler>(*this)),
      scheduler_(AppContext::current().service<Scheduler>()),
      batteryManager_(scheduler_, [this](int level) {
          // A closed link names no set: a level latched after it closed would land on no one's record.
          if (!zebDriver_) {
              logger().warning(
                  QStringLiteral("onNotifyBatteryLevelReceived: the link has no driver any more"));
              return;
          }
          const QString id = uuid();
          (void)tavrionManager().deliver("onNotifyBatteryLevelReceived", [&](TavrionProtocolListener& l) {
              // A negative level is reported as 0, so listeners never see a value below zero.
              l.onNotifyBatteryLevelReceived(id, level < 0 ? 0 : level);
          });
      }) {
    // Created before the driver check below, so `close` and `deviceLog` can dereference it even on
    // a link built without a driver.
    deviceLog_ = std::make_unique<DeviceLogCapture>(scheduler_, uuid());
    // Without a driver there is no lost handler and no sequencer: nothing arrives, and `uuid`
    // stays empty.
    if (!zebDriver_) return;
    zebDriver_->setLostHandler([this](const QString& why) {
        // Set before `onLost_` runs, so the handler already sees `lost()` as true.
        lost_ = true;
        logger().info(QStringLiteral("Link lost (%1): %2").arg(why, uuid()));
        if (onLost_) onLost_();
    });
    if (zebDriver_->isTransmitter)
        zebDriver_->startSequence([this](const QByteArray& frame) { txSequencer(frame); });
    else
        zebDriver_->startSequence([this](const QByteArray& frame) { rxSequencer(frame); });
}

// Each pending timer callback captures `this`; cancelling them keeps a callback from running on a
// destroyed link.
TavrionDevice::~TavrionDevice() {
    // Pending waits refer to this link; they must not outlive it.
    for (TimerId id : waitTimers_) scheduler_.cancel(id);
}

QString TavrionDevice::uuid() const {
    return zebDriver_ ? zebDriver_->getUuid() : QString();
}

bool TavrionDevice::sendRequest(EnmCommand command, const QByteArray& payload) {
    std::uint16_t key = 0;
    // Authentication frames always carry key 0 and leave the counter untouched, so the seed from
    // the authentication reply starts the key sequence afresh.
    if (command != EnmCommand::authenticationRequest) {
        // The counter advances even when the frame cannot be written: the device will then refuse
        // later keys, and the reply wait's expiry re-authenticates.
        key = ProtocolUtils::calculateKey(keyCounter_);
        ++keyCounter_;
    }
    // The size check comes after the key was taken, so a refused payload still uses up one key.
    if (payload.size() > 255) {
        logger().warning(
            QStringLiteral("sendRequest: payload of %1 bytes does not fit a frame").arg(payload.size()));
        return false;
    }
    const QByteArray frame = ProtocolUtils::buildFrame(key, commandId(command), payload);
    // The hex dump is built only when logging is enabled, so it costs nothing otherwise.
    if (Logger::enabled()) logger().debug(QStringLiteral("Send: ") + ProtocolUtils::hex(frame));
    if (!zebDriver_) {
        logger().warning(
            QStringLiteral("sendRequest: the link is closed, %1 not sent").arg(enumText(command)));
        return false;
    }
    // An exception from the transport becomes a false result, so callers need only check the
    // return value.
    try {
        return zebDriver_->send(frame);
    } catch (const std::exception& e) {
        logger().warning(QStringLiteral("zebDriver.send failed: ") + QString::fromUtf8(e.what()) +
                         QLatin1Char('\n'));
        return false;
    }
}

bool TavrionDevice::_sendRequestWithResponse(EnmCommand command, const QByteArray& payload,
                                             EnmCommand reply) {
    // The wait is armed before the write, so even a failed write leaves a wait whose expiry
    // re-authenticates.
    setCheckResponseTimeout(reply);
    return sendRequest(command, payload);
}

bool TavrionDevice::request(EnmCommand command, const QByteArray& payload) {
    const CommandInfo& row = commandInfo(command);
    Q_ASSERT(row.isRequest);
    // A size mismatch is only logged; the frame is still sent as given.
    if (row.payloadSize != kVariablePayload && payload.size() != row.payloadSize)
        logger().warning(QStringLiteral("%1: payload of %2 bytes, expected %3")
                             .arg(enumText(command))
                             .arg(payload.size())
                             .arg(row.payloadSize));
    // Rows that await no reply, or that name no counterpart, are written with no wait at all.
    if (!row.awaitsReply || !row.counterpart) return sendRequest(command, payload);
    if (row.waitOrder == WaitOrder::armThenWrite)
        return _sendRequestWithResponse(command, payload, *row.counterpart);
    const bool written = sendRequest(command, payload);
    // The authentication wait is armed only for a frame that went out; a closed link must not keep
    // re-authenticating into nowhere.
    if (written || command != EnmCommand::authenticationRequest) setCheckResponseTimeout(*row.counterpart);
    return written;
}

void TavrionDevice::setCheckResponseTimeout(EnmCommand reply) {
    // The earlier entry for `reply` is removed so the queue holds each reply once, at the back.
    responseWaitingQueue_.erase(
        std::remove(responseWaitingQueue_.begin(), responseWaitingQueue_.end(), reply),
        responseWaitingQueue_.end());
    responseWaitingQueue_.push_back(reply);
    // Each arm bumps the generation for every reply. For example, arming A (generation 1) and then
    // B (generation 2) makes A's timer return at once; only B's expiry can re-authenticate, while
    // A stays queued.
    const std::uint64_t generation = ++waitGeneration_;
    // The callback must know its own timer id to remove it, but the id exists only once
    // `singleShot` returns; the shared slot is filled after the call and read when the timer
    // fires.
    auto id = std::make_shared<TimerId>(kNoTimer);
    *id = scheduler_.singleShot(kReplyTimeout, [this, generation, reply, id] {
        // A fired timer leaves `waitTimers_`, so the destructor cancels only timers that are still
        // pending.
        waitTimers_.erase(std::remove(waitTimers_.begin(), waitTimers_.end(), *id), waitTimers_.end());
        waitResponse(generation, reply);
    });
    waitTimers_.push_back(*id);
}

void TavrionDevice::waitResponse(std::uint64_t generation, EnmCommand reply) {
    if (generation != waitGeneration_) return;
    // The reply is no longer queued, so it is not counted as missing.
    if (std::find(responseWaitingQueue_.begin(), responseWaitingQueue_.end(), reply) ==
        responseWaitingQueue_.end())
        return;
    // One time-out drops every outstanding wait, not just this reply, since re-authentication
    // starts the exchange anew.
    responseWaitingQueue_.clear();
    logger().error(QStringLiteral("No reply %1 within %2 ms; authenticating again")
                       .arg(enumText(reply))
                       .arg(kReplyTimeout.count()));
    // Only a transmitter link still in its initial chain is flagged; `takeChainResume` consumes
    // the flag once.
    if (zebDriver_ && zebDriver_->isTransmitter && !initialized()) resumeChain_ = true;
    // A name read under way is abandoned with the wait: its parts so far must not prefix a later name.
    receivedNameBuffer_.clear();
    (void)authenticationRequest();
}

bool TavrionDevice::authenticationRequest() {
    return request(EnmCommand::authenticationRequest);
}

void TavrionDevice::getInitialInformationRequest() {
    (void)request(EnmCommand::getInitialInformationRequest);
}

void TavrionDevice::getReceiverVersionRequest() {
    (void)request(EnmCommand::getReceiverVersionRequest);
}

void TavrionDevice::updateKeyFromAuthentication(const QByteArray& frame) {
    const FrameView view(frame);
    // Bytes 4 to 7 of the authentication reply seed the counter; the receiver path checks for more
    // than 7 bytes before calling this.
    keyCounter_ =
        ProtocolUtils::keyCounterFromSeed(view.byteOr(4), view.byteOr(5), view.byteOr(6), view.byteOr(7));
    logger().info(QStringLiteral("Key counter updated from the authentication reply"));
}

bool TavrionDevice::takeChainResume() {
    return std::exchange(resumeChain_, false);
}

void TavrionDevice::handleReceiverConnectionChange(std::uint8_t status) {
    // Checked before the flag is updated, so the initial information request goes out whenever no
    // neck speaker was connected before this notification.
    if (!neckspeakerConnected()) getInitialInformationRequest();
    // Only bits 0 and 1 count: status 0x02 means connected, 0x04 means not.
    setNeckspeakerConnected((status & 0x03) != 0);
    if (neckspeakerConnected() && initialized()) getReceiverVersionRequest();
    // On disconnect the battery latch is reset, so a level from the departed speaker is not
    // reported later.
    if (!neckspeakerConnected()) batteryManager_.init();
}

void TavrionDevice::close() {
    // The driver is dropped first, so any later `sendRequest` is refused with a log line and
    // `uuid` turns empty.
    zebDriver_.reset();
    setTransmitterConnected(false);
    setFirmwareUpdating(false);
    deviceLog_->abandonFileDownload(QStringLiteral("the link closed"));
    deviceLog_->finish(MemoryDiagnosticEndReason::disconnected);
}

void TavrionDevice::txSequencer(const QByteArray& frame) {
    // A decoder that meets invalid data raises inside; that ends this frame, never the link.
    try {
        // Frames that `logReceivedData` rejects are dropped before any handler sees them.
        if (!ProtocolUtils::logReceivedData(frame)) return;
        // The reply check runs first, and a frame that is an awaited reply still goes on to the
        // notification and firmware steps below.
        if (ProtocolUtils::isReplyRequested(frame, responseWaitingQueue_)) dispatchResponse(frame);
        // Three bytes or fewer are too short to decode as a notification, so they are only logged.
        if (frame.size() <= 3) {
            logger().warning(QStringLiteral("Received data too short for notification processing: %1 bytes")
                                 .arg(frame.size()));
        } else {
            _notificationHandler->handleNotification(frame);
        }
        if (firmwareUpdating()) _firmwareUpdateHandler->handleFirmwareCommands(frame);
    } catch (const std::exception& e) {
        logger().warning(QStringLiteral("Frame handling failed: ") + QString::fromUtf8(e.what()));
    }
}

void TavrionDevice::dispatchResponse(const QByteArray& frame) {
    // The same length floor as notifications, checked again because this method decodes the
    // command byte through FrameView.
    if (frame.size() <= 3) {
        logger().warning(
            QStringLiteral("Received data too short for command processing: %1 bytes").arg(frame.size()));
        return;
    }
    ResponseCommandHandler& handler = *_responseHandler;
    switch (static_cast<EnmCommand>(FrameView(frame).command())) {
        case EnmCommand::authenticationResponse:
            handler.handleAuthenticationResponse(frame);
            break;
        case EnmCommand::getTransmitterVersionResponse:
            handler.handleGetTransmitterVersionResponse(frame);
            break;
        case EnmCommand::getTransmitterVersionQ50Response:
            handler.handleGetTransmitterVersionQ50Response(frame);
            break;
        case EnmCommand::getInitialInformationResponse:
            handler.handleGetInitialInformationResponse(frame);
            break;
        case EnmCommand::getPresetNameResponse:
            handler.handleGetPresetNameResponse(frame);
            break;
        case EnmCommand::getPresetParameterResponse:
            handler.handleGetPresetParameterResponse(frame);
            break;
        case EnmCommand::startFirmwareUpdateResponse:
            handler.handleStartFirmwareUpdateResponse(frame);
            break;
        case EnmCommand::getDiagnosticInfoResponse:
            handler.handleGetDiagnosticInfoResponse(frame);
            break;
        case EnmCommand::setPresetNameResponse:
            handler.handleSetPresetNameResponse(frame);
            break;
        default:
            // Such replies were matched by the queue check in `txSequencer` but have no handler
            // here.
            break;  // any other awaited reply is consumed without action
    }
}

void TavrionDevice::rxSequencer(const QByteArray& frame) {
    try {
        if (!ProtocolUtils::logReceivedData(frame)) return;
        // The receiver side has no notification handler; only awaited replies and firmware frames
        // are handled.
        if (ProtocolUtils::isReplyRequested(frame, responseWaitingQueue_)) _handleRxResponseCommands(frame);
        // Runs after the reply step, so the start-update reply that sets the flag in
        // `_handleRxResponseCommands` is itself passed to the firmware handler in the same call.
        if (firmwareUpdating()) _firmwareUpdateHandler->handleFirmwareCommands(frame);
    } catch (const std::exception& e) {
        logger().warning(QStringLiteral("Frame handling failed: ") + QString::fromUtf8(e.what()));
    }
}

void TavrionDevice::_handleRxResponseCommands(const QByteArray& frame) {
    const int n = static_cast<int>(frame.size());
    if (n <= 3) {
        logger().warning(
            QStringLiteral("Received RX data too short for command processing: %1 bytes").arg(n));
        return;
    }
    const FrameView view(frame);
    switch (static_cast<EnmCommand>(view.command())) {
        case EnmCommand::authenticationResponse:
            // More than 7 bytes are needed because the key seed is read from bytes 4 to 7.
            if (n > 7) {
                updateKeyFromAuthentication(frame);
                // After re-keying, the receiver link asks for the version, so each authentication
                // on this side is followed by a version query.
                getReceiverVersionRequest();
            } else {
                logger().warning(QStringLiteral("Authentication response data too short: %1 bytes").arg(n));
            }
            break;
        case EnmCommand::getReceiverVersionResponse: {
            // At least 39 bytes are required, matching index 38, the highest one named in the
            // ranges below.
            if (n <= 38) {
                logger().warning(
                    QStringLiteral("Receiver version response data too short: %1 bytes, expected at least 39")
                        .arg(n));
                break;
            }
            const auto mcu = StringUtils::strictUtf8(view.range(25, 27));
            const auto skyworks = StringUtils::strictUtf8(view.range(28, 30));
            const auto intelligo = StringUtils::strictUtf8(view.range(31, 38));
            // If any of the three texts is malformed, the whole reply is dropped and no listener
            // is told.
            if (!mcu || !skyworks || !intelligo) {
                logger().warning(QStringLiteral("Receiver version response holds malformed text"));
                break;
            }
            // The client id comes from byte 16.
            const int clientId = view.byteOr(16);
            const QString id = uuid();
            (void)tavrionManager().deliver(
                "onGetNeckspeakerVersionResponseReceived", [&](TavrionProtocolListener& l) {
                    l.onGetNeckspeakerVersionResponseReceived(id, ZebDeviceType::neckspeaker, *mcu, *skyworks,
                                                              *intelligo, clientId);
                });
            break;
        }
        case EnmCommand::startFirmwareUpdateResponse:
            // On the receiver side, this reply only raises the flag; the firmware handler does the
            // rest.
            setFirmwareUpdating(true);
            break;
        default:
            break;
    }
}
