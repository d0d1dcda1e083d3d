// The bulk transfers of the emulated device: it serves its log part by part and accepts firmware
// images in the chunks it asks for, reporting the flashing progress and the result like a device.
#include "emulated_device.h"
#include "model/state/enm_command.h"
#include "model/state/target_type.h"

#include <QCryptographicHash>

#include <algorithm>
#include <functional>

namespace {

// Reads byte i as 0..255, so bytes above 0x7F do not sign-extend in comparisons or shifts; i must
// lie inside the array.
std::uint8_t byteAt(const QByteArray& bytes, int i) {
    return static_cast<std::uint8_t>(bytes.at(i));
}
}  // namespace

// Each call answers one log request: a zero byte, a progress byte, then up to chunkSize bytes from
// position. Example: a 200-byte log with chunk 58 gives replies of 58, 58, 58 and 26 bytes, with
// progress 29, 58, 87 and then finalProgress. After the last one, position returns to 0.
void EmulatedDevice::serveDeviceLog() {
    EmulatedDeviceLog& log = deviceLog;
    // A stalled device sends nothing and does not count the request; a value of -1 never stalls.
    if (log.repliesBeforeStall >= 0 && log.replies >= log.repliesBeforeStall) return;
    const QByteArray data = log.bytes.mid(log.position, log.chunkSize);
    log.position += static_cast<int>(data.size());
    const bool last = log.position >= log.bytes.size();
    // The division is reached only when this is not the last reply, which needs position < size,
    // so an empty log never divides by zero and gets finalProgress instead.
    const int progress =
        last ? log.finalProgress : std::min<qsizetype>(99, qsizetype(log.position) * 100 / log.bytes.size());
    if (last) log.position = 0;
    ++log.replies;
    QByteArray payload;
    payload.append('\0');
    payload.append(static_cast<char>(progress));
    payload.append(data);
    reply(EnmCommand::getDiagnosticInfoResponse, payload);
}

// The image is recorded and marked active before any fault check, so a test sees the start even
// when the device stays silent.
void EmulatedDevice::startFirmwareUpdate(const QByteArray& payload) {
    // Component, three version bytes, padding, the declared length big-endian, the 16-byte digest.
    if (payload.size() != 25) {
        error(QStringLiteral("firmware start of %1 bytes").arg(payload.size()));
        return;
    }
    EmulatedFirmwareUpdate::Image image;
    image.target = byteAt(payload, 0);
    image.versionBytes = payload.mid(1, 3);
    image.paddingLength = byteAt(payload, 4);
    // Big-endian: bytes 00 00 01 90 at 5..8 give 400.
    for (int i = 5; i < 9; ++i) image.declaredLength = (image.declaredLength << 8) | byteAt(payload, i);
    image.digestField = payload.mid(9, 16);
    firmware.images.push_back(image);
    firmware.active = true;
    // A device that does not answer the start never asks for data either.
    if (faults.unanswered.count(commandId(EnmCommand::startFirmwareUpdateRequest))) return;
    reply(EnmCommand::startFirmwareUpdateResponse, QByteArray(1, '\0'));
    if (firmware.silentAfterStart) return;
    // In streaming mode one request covers the whole image; otherwise each chunk is asked for in
    // turn.
    askForFirmwareData(firmware.streaming ? commandId(FirmwareCommandId::streamingDataRequest)
                                          : commandId(FirmwareCommandId::dataRequest));
}

// The request is the target byte and the low 8 bits of requestLength. It needs at least one
// started image, since it reads images.back().
void EmulatedDevice::askForFirmwareData(std::uint8_t command) {
    const std::uint8_t target = firmware.wrongTarget.value_or(firmware.images.back().target);
    QByteArray request;
    request.append(static_cast<char>(target));
    request.append(static_cast<char>(firmware.requestLength));
    sendReport(command, request);
}

// The payload is a target byte, a length byte, then the chunk. Length and target mismatches are
// reported through error(), yet the chunk is still kept and counted.
void EmulatedDevice::receiveFirmwareData(const QByteArray& payload) {
    if (!firmware.active) {
        error(QStringLiteral("firmware data without a running update"));
        return;
    }
    EmulatedFirmwareUpdate::Image& image = firmware.images.back();
    if (payload.size() < 2) {
        error(QStringLiteral("firmware data of %1 bytes").arg(payload.size()));
        return;
    }
    const std::uint8_t target = byteAt(payload, 0);
    const QByteArray chunk = payload.mid(2);
    // Only the low 8 bits of the chunk size are compared, matching the single length byte.
    if (byteAt(payload, 1) != (chunk.size() & 0xFF))
        error(QStringLiteral("firmware chunk of %1 bytes announced as %2")
                  .arg(chunk.size())
                  .arg(byteAt(payload, 1)));
    if (chunk.size() > firmware.requestLength)
        error(QStringLiteral("firmware chunk of %1 bytes, %2 asked")
                  .arg(chunk.size())
                  .arg(firmware.requestLength));
    // With wrongTarget set, the device expects data for the component it wrongly asked for, and
    // the status below names that component too.
    const std::uint8_t asked = firmware.wrongTarget.value_or(image.target);
    if (target != asked)
        error(QStringLiteral("firmware data for component %1, %2 asked").arg(target).arg(asked));

    image.data.append(chunk);
    ++image.chunks;
    // Example: declared 400 plus padding 3 makes 403 bytes; with requestLength 55 that is seven
    // full chunks and one of 18.
    const qsizetype total = qsizetype(image.declaredLength) + image.paddingLength;
    // Once stalled, no request and no result follow, and the update stays active.
    if (firmware.chunksBeforeStall >= 0 && image.chunks >= firmware.chunksBeforeStall) return;
    if (image.data.size() < total) {
        // A streaming device sends nothing here; the host keeps sending until the image is
        // complete.
        if (!firmware.streaming) askForFirmwareData(commandId(FirmwareCommandId::dataRequest));
        return;
    }
    // The whole image is in: it is flashed when its digest matches the declared bytes.
    const QByteArray digest =
        QCryptographicHash::hash(image.data.left(image.declaredLength), QCryptographicHash::Md5);
    // The digest covers only the declared bytes and leaves out the padding. More data than the
    // total also fails, because the size must match exactly.
    const bool accepted = !firmware.refuseImage && image.data.size() == total && digest == image.digestField;
    image.result = accepted ? firmware.successResult : firmware.failureResult;
    firmware.active = false;
    finishFirmwareImage(asked, *image.result);
}

// Reports are scheduled from replyDelay onward. A successful transmitter HDMI or Bluetooth image
// first sends progress reports; with step 200 and {0, 50, 100} they go at 200, 400 and 600, and
// the status at 800 plus statusDelay. Every other image sends only its status, at replyDelay plus
// statusDelay.
void EmulatedDevice::finishFirmwareImage(std::uint8_t target, std::uint8_t result) {
    EmulatedFirmwareUpdate::Image& image = firmware.images.back();
    std::chrono::milliseconds at = faults.replyDelay;
    const bool secondPhase = role_ == Role::transmitter && (target == enumIndex(TargetType::txhdmi) ||
                                                            target == enumIndex(TargetType::txbluetooth));
    if (secondPhase && image.result == firmware.successResult) {
        for (const int percent : firmware.secondPhaseProgress) {
            at += firmware.secondPhaseStep;
            image.progress.push_back(percent);
            sendReport(commandId(NotificationId::status),
                       byteList({commandId(StatusItemId::updateFlashedProgress), percent}), at);
        }
        at += firmware.secondPhaseStep;
    }
    sendReport(commandId(FirmwareCommandId::status), byteList({target, result}), at + firmware.statusDelay);
}

void EmulatedDevice::reboot(std::uint8_t target) {
    firmware.reboots.push_back(target);
    // Only a part that took new firmware restarts into it. Without new firmware, target 1 is the neck
    // speakers' power-off: the transmitter tells that none is connected any more, and they stay off.
    const bool neckspeakers = role_ == Role::receiver || target == 1;
    bool flashed = false;
    // Only images that succeeded, belong to that side and have not yet been restarted into count.
    for (const auto& image : firmware.images) {
        const auto chip = enumFromIndex<TargetType>(image.target);
        flashed = flashed || (chip && isNeckspeakerTarget(*chip) == neckspeakers && !image.rebooted &&
                              image.result == firmware.successResult);
    }
    if (!flashed && role_ == Role::transmitter && target == 1) {
        connectNeckspeakers(0x00);
        return;
    }
    // A neck speaker on USB only restarts into new firmware; a transmitter always restarts.
    if (!flashed && role_ == Role::receiver) return;
    // The scheduled steps hold only a weak pointer, so a device destroyed before its timer fires
    // is left alone.
    std::weak_ptr<EmulatedDevice> self = weak_from_this();
    const auto later = [this, self](std::chrono::milliseconds delay,
                                    std::function<void(EmulatedDevice&)> step) {
        scheduler_.singleShot(delay, [self, step = std::move(step)] {
            if (auto device = self.lock()) step(*device);
        });
    };
    // The reply goes out first; then the part restarts.
    const auto leave = faults.replyDelay + std::chrono::milliseconds(5);
    if (role_ == Role::transmitter && target == 1) {
        // The neck speakers restart; the transmitter stays and tells of them.
        const std::uint8_t connected = neckspeakerStatus;
        later(leave, [](EmulatedDevice& d) { d.connectNeckspeakers(0); });
        later(leave + firmware.rebootDuration, [connected](EmulatedDevice& d) {
            d.takeFlashedVersions(true);
            d.connectNeckspeakers(connected);
        });
        return;
    }
    later(leave, [](EmulatedDevice& d) { d.setPresent(false); });
    // A transmitter set to stay away disappears and never returns.
    if (role_ == Role::transmitter && staysAwayAfterRestart) return;
    // After the reboot the part takes its new versions and, on a transmitter, the post-restart log
    // from its start before it reappears.
    later(leave + firmware.rebootDuration, [neckspeakers](EmulatedDevice& d) {
        d.takeFlashedVersions(neckspeakers);
        if (d.role() == Role::transmitter && d.deviceLog.afterRestart) {
            d.deviceLog.bytes = *d.deviceLog.afterRestart;
            d.deviceLog.position = 0;
        }
        d.setPresent(true);
    });
}

// Each accepted, not yet restarted image on the requested side is marked restarted and copies its
// three version bytes into its chip's place. Example: a txskyworks image with "701" turns
// "607100200" into "607701200", and HDMI "00010203" becomes "70010203". Bluetooth takes the bytes
// whole, and images with unknown target bytes are skipped.
void EmulatedDevice::takeFlashedVersions(bool neckspeakers) {
    // Where each chip's version text sits; the eight-digit ones take the three characters that the
    // start command carries.
    for (auto& image : firmware.images) {
        if (image.result != firmware.successResult || image.rebooted) continue;
        const auto target = enumFromIndex<TargetType>(image.target);
        if (!target || isNeckspeakerTarget(*target) != neckspeakers) continue;
        image.rebooted = true;
        switch (*target) {
            case TargetType::txnxp:
                settings.transmitterVersionText.replace(0, 3, image.versionBytes);
                break;
            case TargetType::txskyworks:
                settings.transmitterVersionText.replace(3, 3, image.versionBytes);
                break;
            case TargetType::txdsp:
                settings.transmitterVersionText.replace(6, 3, image.versionBytes);
                break;
            case TargetType::txhdmi:
                settings.hdmiVersionText.replace(0, 3, image.versionBytes);
                break;
            case TargetType::txbluetooth:
                settings.bluetoothVersionText = image.versionBytes;
                break;
            case TargetType::rxmcu:
                receiverVersionText.replace(0, 3, image.versionBytes);
                break;
            case TargetType::rxskyworks:
                receiverVersionText.replace(3, 3, image.versionBytes);
                break;
            case TargetType::rxintelligo:
                receiverVersionText.replace(6, 3, image.versionBytes);
                break;
        }
    }
}
