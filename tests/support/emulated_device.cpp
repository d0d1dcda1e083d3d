/*
 * Emulates a HID device for tests. Endpoints hand each written report to receive, which checks
 * framing, authentication and the rolling key, records the request and passes it to handleRequest.
 * That method serves the link's own requests itself and sends the others to the settings model,
 * then replies, sends status notifications, or starts pairing and reboot follow-ups. Each outgoing
 * report is built by buildReport and delivered later through the scheduler to every live endpoint.
 * Only weak references are held, so an endpoint or device gone in the meantime is skipped, and
 * `faults` changes how opening, writing and replying behave.
 */
#include "emulated_device.h"

#include "emulated_endpoint.h"
#include "model/utils/protocol_constants.h"
#include "model/utils/protocol_utils.h"

#include <algorithm>

EmulatedDevice::EmulatedDevice(Scheduler& scheduler, HidDeviceInfo info, Role role)
    : scheduler_(scheduler), info_(std::move(info)), role_(role) {}

void EmulatedDevice::setPresent(bool present) {
    // Setting the same state again does nothing, so endpoints are not told twice that they
    // vanished.
    if (present_ == present) return;
    present_ = present;
    if (!present) {
        // Unplugged: the device forgets its key and every open endpoint dies.
        authenticated_ = false;
        // The loop walks a copy, so any change to endpoints_ during vanish does not disturb it.
        const auto endpoints = endpoints_;
        for (const auto& weak : endpoints)
            if (auto endpoint = weak.lock()) endpoint->vanish(QStringLiteral("device disconnected"));
    }
}

void EmulatedDevice::replug() {
    // Unplugging clears authenticated_. The key counter is reset only by the next authentication
    // request, which receive accepts with key 0.
    setPresent(false);
    setPresent(true);
}

std::vector<std::uint8_t> EmulatedDevice::requestedCommands() const {
    std::vector<std::uint8_t> commands;
    for (const auto& r : requests_) commands.push_back(r.command);
    return commands;
}

int EmulatedDevice::requestCount(EnmCommand command) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [command](const Request& r) {
        // Requests are matched on their raw command byte, so every accepted frame with that id is
        // counted.
        return r.command == commandId(command);
    }));
}

int EmulatedDevice::openEndpoints() const {
    int count = 0;
    // endpoints_ is never pruned, so expired and closed endpoints are skipped here rather than
    // removed.
    for (const auto& weak : endpoints_)
        if (auto endpoint = weak.lock(); endpoint && endpoint->isOpen()) ++count;
    return count;
}

std::shared_ptr<EmulatedEndpoint> EmulatedDevice::open() {
    // A refused open returns null and leaves openCount_ unchanged. The endpoint gets only a weak
    // reference back to the device.
    if (!present_ || faults.failOpen) return nullptr;
    ++openCount_;
    auto endpoint = std::make_shared<EmulatedEndpoint>(weak_from_this());
    endpoints_.push_back(endpoint);
    return endpoint;
}

bool EmulatedDevice::receive(const QByteArray& report) {
    // Only an absent device or failWrites makes the write itself fail; the report is then not
    // recorded. Every other outcome returns true, and a rejected frame leaves only a frameErrors
    // entry.
    if (!present_ || faults.failWrites) return false;
    // The raw report is kept before any check, so malformed writes stay visible to tests.
    rawReports_.push_back(report);
    // The write itself succeeded; a frame the device cannot accept is dropped without an answer.
    if (report.size() < 7) {
        error(QStringLiteral("report of %1 bytes is too short").arg(report.size()));
        return true;
    }
    if (report.size() > kOutputReportSize) {
        error(QStringLiteral("report of %1 bytes exceeds the output report").arg(report.size()));
        return true;
    }
    if (static_cast<std::uint8_t>(report[0]) != kOutputReportId) {
        error(QStringLiteral("report id 0x%1")
                  .arg(static_cast<std::uint8_t>(report[0]), 2, 16, QLatin1Char('0')));
        return true;
    }
    // After the report id, the frame is key high byte, key low byte, marker, payload length,
    // command, payload and checksum.
    const QByteArray frame = report.mid(1);
    if (static_cast<std::uint8_t>(frame[2]) != kFrameMarker) {
        error(QStringLiteral("marker byte 0x%1")
                  .arg(static_cast<std::uint8_t>(frame[2]), 2, 16, QLatin1Char('0')));
        return true;
    }
    const int length = static_cast<std::uint8_t>(frame[3]);
    // A payload length of 2 needs a frame of exactly 8 bytes, or a report of 9 bytes.
    if (frame.size() != length + 6) {
        error(QStringLiteral("frame of %1 bytes for payload length %2").arg(frame.size()).arg(length));
        return true;
    }
    // The checksum covers the length + 5 bytes before it: key, marker, length, command and
    // payload.
    if (ProtocolUtils::checksum(frame.left(length + 5)) != static_cast<std::uint8_t>(frame[length + 5])) {
        error(QStringLiteral("checksum mismatch"));
        return true;
    }
    Request request;
    // The key is big-endian: bytes 0x12 and 0x34 give 0x1234.
    request.key = static_cast<std::uint16_t>((static_cast<std::uint8_t>(frame[0]) << 8) |
                                             static_cast<std::uint8_t>(frame[1]));
    request.command = static_cast<std::uint8_t>(frame[4]);
    request.payload = frame.mid(5, length);
    // Authentication must carry key 0. Every other command needs a prior authentication and the
    // key derived from the current counter.
    if (request.command == commandId(EnmCommand::authenticationRequest)) {
        if (request.key != 0) {
            error(QStringLiteral("authentication with key %1").arg(request.key));
            return true;
        }
    } else {
        if (!authenticated_) {
            error(QStringLiteral("command 0x%1 before authentication")
                      .arg(request.command, 2, 16, QLatin1Char('0')));
            return true;
        }
        // The device drops frames whose key it did not expect; its counter stays where it was.
        if (request.key != ProtocolUtils::calculateKey(keyCounter_)) {
            error(QStringLiteral("command 0x%1 with an unexpected key")
                      .arg(request.command, 2, 16, QLatin1Char('0')));
            return true;
        }
        // The next command must carry the key of the advanced counter.
        ++keyCounter_;
    }
    // The time stamp comes from the wall clock, not the scheduler's time.
    request.receivedAt = std::chrono::steady_clock::now();
    requests_.push_back(request);
    handleRequest(request);
    return true;
}

void EmulatedDevice::handleRequest(const Request& request) {
    // The raw byte is cast straight to the enum; ids that match none of the cases below fall to
    // the default branch.
    switch (static_cast<EnmCommand>(request.command)) {
        case EnmCommand::authenticationRequest:
            authenticated_ = true;
            // The counter is derived from the seed just sent, so each authentication restarts the
            // key sequence.
            keyCounter_ = ProtocolUtils::keyCounterFromSeed(seed[0], seed[1], seed[2], seed[3]);
            reply(EnmCommand::authenticationResponse, QByteArray(reinterpret_cast<const char*>(seed.data()),
                                                                 static_cast<qsizetype>(seed.size())));
            break;
        case EnmCommand::getInitialInformationRequest:
            // A receiver accepts this request but sends no reply.
            if (role_ == Role::transmitter)
                reply(EnmCommand::getInitialInformationResponse, initialInformationPayload());
            break;
        case EnmCommand::getReceiverVersionRequest:
            reply(EnmCommand::getReceiverVersionResponse, receiverVersionPayload());
            break;
        case EnmCommand::getDiagnosticInfoRequest:
            serveDeviceLog();
            break;
        case EnmCommand::startFirmwareUpdateRequest:
            startFirmwareUpdate(request.payload);
            break;
        case EnmCommand::sendFirmwareData:
            receiveFirmwareData(request.payload);
            break;
        default: {
            // Settings and queries: checked against the command table, applied, then answered.
            const auto command = enmCommandFromId(request.command);
            // An id outside the command table is recorded as an error and gets no reply.
            if (!command) {
                error(QStringLiteral("unknown command 0x%1").arg(request.command, 2, 16, QLatin1Char('0')));
                break;
            }
            auto outcome = settings.apply(*command, request.payload);
            if (!outcome.error.isEmpty()) error(outcome.error);
            const bool versionRequest = *command == EnmCommand::getTransmitterVersionRequest ||
                                        *command == EnmCommand::getTransmitterVersionQ50Request;
            // Payload index 24 is report byte 28. In both version layouts the texts start at
            // report byte 25, so the three bytes replaced are the second three-character text.
            if (outcome.reply && versionRequest && startingUpVersionReplies > 0) {
                --startingUpVersionReplies;
                outcome.reply->payload.replace(28 - 4, 3, QByteArrayLiteral("000"));
            }
            // A refused request gets no reply, because a refusal carries only an error. It also
            // gets no status notification.
            if (outcome.reply) reply(outcome.reply->command, outcome.reply->payload);
            if (outcome.error.isEmpty()) reportChange(*command, request.payload);
            if (outcome.error.isEmpty() && *command == EnmCommand::skyworksPairingRequest)
                joinPairedNeckspeaker(request.payload);
            // The reboot target is the payload's first byte, and a reboot happens only after an
            // accepted request.
            if (*command == EnmCommand::rebootRequest && outcome.error.isEmpty() &&
                !request.payload.isEmpty())
                reboot(static_cast<std::uint8_t>(request.payload[0]));
            break;
        }
    }
}

QByteArray EmulatedDevice::initialInformationPayload() const {
    // Report bytes 4 to 41: volume, mute, mode, balances, power-off, lighting, neck speakers, battery,
    // mode enables and order, surround, selector, Bluetooth mode, delays, HDMI control, chat input, the
    // newer modes' order, power-on sound, volume balance, channel with lamp set, operation sound.
    QByteArray payload(commandInfo(EnmCommand::getInitialInformationResponse).payloadSize, '\0');
    auto set = [&payload](int reportByte, int value) { payload[reportByte - 4] = static_cast<char>(value); };
    const auto& s = settings;
    set(4, s.volume);
    set(5, micMute);
    set(6, s.soundMode);
    set(7, s.rearSpeakerVolume);
    set(8, s.chatVolume);
    set(9, s.bassLevel);
    set(10, s.autoPowerOff);
    set(11, s.lighting);
    set(12, neckspeakerStatus);
    set(13, batteryLevel);
    set(14, s.soundModeEnableA);
    set(15, s.soundModeEnableB);
    // Report bytes 16 to 24 carry the first nine mode-order entries. Missing entries fall back to
    // their own index, so a five-entry order yields its five bytes and then 5, 6, 7, 8.
    for (int i = 0; i < 9; ++i) set(16 + i, i < s.soundModeOrder.size() ? s.soundModeOrder[i] : i);
    set(25, s.virtualSurround);
    set(28, s.selector);
    set(29, bluetoothMode);
    for (int i = 0; i < 3; ++i) set(30 + i, s.audioDelays[i]);
    set(33, s.hdmiControl);
    // Bit 0 the chosen chat input, bit 1 the one in use: the device switches at once.
    set(34, s.chatSelector ? 0x03 : 0x00);
    // Order entries 9 to 11 go to report bytes 35 to 37, with the same index fallback.
    for (int i = 9; i < 12; ++i) set(35 + i - 9, i < s.soundModeOrder.size() ? s.soundModeOrder[i] : i);
    set(38, s.powerOnSpeakSelName);
    set(39, s.volumeBalance);
    set(40, (audioChannel & 0x03) | (s.btAutoConnect ? 0x04 : 0) | ((s.ledIndex & 0x03) << 3));
    set(41, s.opSoundLevel);
    return payload.left(initialInformationLength);
}

void EmulatedDevice::joinPairedNeckspeaker(const QByteArray& payload) {
    // Only a transmitter given pairing value 1, with pairingJoinsAfter set, schedules a new neck
    // speaker.
    if (role_ != Role::transmitter || payload.isEmpty() || payload.at(0) != 1 || !pairingJoinsAfter) return;
    scheduler_.singleShot(*pairingJoinsAfter, [self = weak_from_this()] {
        // The new neck speaker takes the first free place.
        if (auto device = self.lock()) {
            const std::uint8_t status = device->neckspeakerStatus;
            // A status of 0x00 becomes 0x01, 0x01 becomes 0x03 and 0x02 becomes 0x03. A status of
            // 0x03 stays as it is.
            device->connectNeckspeakers(static_cast<std::uint8_t>(status | ((status & 0x01) ? 0x02 : 0x01)));
        }
    });
}

void EmulatedDevice::connectNeckspeakers(std::uint8_t status) {
    // The state changes before the notification, so a later initial-information reply agrees with
    // it.
    neckspeakerStatus = status;
    sendReport(commandId(NotificationId::receiverConnect), QByteArray(1, static_cast<char>(status)));
}

void EmulatedDevice::reportBattery(std::uint8_t level) {
    batteryLevel = level;
    sendReport(commandId(NotificationId::batteryLevel), QByteArray(1, static_cast<char>(level)));
}

void EmulatedDevice::sendStatus(std::uint8_t id, const QByteArray& data) {
    sendReport(commandId(NotificationId::status), QByteArray(1, static_cast<char>(id)) + data);
}

void EmulatedDevice::sendStatus(StatusItemId id, const QByteArray& data) {
    sendStatus(commandId(id), data);
}

void EmulatedDevice::announceUsbBusReset() {
    sendReport(commandId(NotificationId::usbBusReset), QByteArray(1, '\0'));
}

void EmulatedDevice::reportChange(EnmCommand command, const QByteArray& payload) {
    if (role_ != Role::transmitter || payload.isEmpty()) return;
    // The wire slot is 1-based. The status items get slot + 1, which is the byte as sent.
    const int slot = static_cast<std::uint8_t>(payload[0]) - 1;
    switch (command) {
        case EnmCommand::setPresetParameterRequest:
            // Slot, the 24 bands and the base mode, as kept.
            sendStatus(soundCustomItem(slot + 1), payload);
            break;
        case EnmCommand::setPresetNameRequest:
            // Once the last part is in, the name has changed.
            if (payload.size() > 1 && payload[1] == 2) sendStatus(soundCustomNameItem(slot + 1), {});
            break;
        case EnmCommand::setSoundModeAdvancedRequest:
            sendStatus(StatusItemId::soundModeDetail, payload);
            break;
        default:
            break;
    }
}

QByteArray EmulatedDevice::receiverVersionPayload() const {
    // Report byte 16 the client id, bytes 25 to 38 the three version texts.
    QByteArray payload(commandInfo(EnmCommand::getReceiverVersionResponse).payloadSize, '\0');
    payload[16 - 4] = static_cast<char>(clientId);
    // Index 21 is report byte 25. If the text runs past the end, replace grows the array, and the
    // left() below trims it back to the table's size.
    payload.replace(25 - 4, receiverVersionText.size(), receiverVersionText);
    return payload.left(commandInfo(EnmCommand::getReceiverVersionResponse).payloadSize);
}

void EmulatedDevice::reply(EnmCommand command, const QByteArray& payload) {
    // The reply's counterpart is the request it answers. Replies to unanswered requests are
    // skipped before dropReplies is checked, so they do not use up the drop count.
    if (const auto* row = &commandInfo(command);
        row->counterpart && faults.unanswered.count(commandId(*row->counterpart)))
        return;
    if (faults.dropReplies > 0) {
        --faults.dropReplies;
        return;
    }
    sendReport(commandId(command), payload);
    // The duplicate is built and scheduled with the same delay as the first copy.
    if (faults.duplicateReplies) sendReport(commandId(command), payload);
}

QByteArray EmulatedDevice::buildReport(std::uint8_t command, const QByteArray& payload) {
    QByteArray report;
    report.append('\x01');
    report.append('\0');
    report.append(static_cast<char>(payload.size()));
    report.append(static_cast<char>(command));
    report.append(payload);
    // The checksum covers every byte before it, including the leading 0x01 and 0x00. The report is
    // then cut or zero-padded to kInputReportSize.
    report.append(static_cast<char>(ProtocolUtils::checksum(report)));
    report = report.left(kInputReportSize);
    report.append(QByteArray(kInputReportSize - report.size(), '\0'));
    return report;
}

void EmulatedDevice::sendReport(std::uint8_t command, const QByteArray& payload,
                                std::optional<std::chrono::milliseconds> delay) {
    // Without an explicit delay, faults.replyDelay is read at the moment of sending, not at
    // delivery.
    sendRawReport(buildReport(command, payload), delay.value_or(faults.replyDelay));
}

void EmulatedDevice::sendRawReport(const QByteArray& report, std::chrono::milliseconds delay) {
    std::weak_ptr<EmulatedDevice> self = weak_from_this();
    // The report is captured by value, and the weak self lets a device destroyed before the timer
    // fires do nothing.
    scheduler_.singleShot(delay, [self, report] {
        if (auto device = self.lock()) device->deliver(report);
    });
}

void EmulatedDevice::deliver(const QByteArray& report) {
    // Presence is checked when the report comes due, so a report scheduled before an unplug is
    // lost only if the device is still absent at that time.
    if (!present_) return;
    const auto endpoints = endpoints_;
    for (const auto& weak : endpoints)
        if (auto endpoint = weak.lock()) endpoint->deliver(report);
}

void EmulatedDevice::failRead(const QString& text) {
    // Unlike deliver, this does not check presence.
    const auto endpoints = endpoints_;
    for (const auto& weak : endpoints)
        if (auto endpoint = weak.lock()) endpoint->endWithError(text);
}
