// The two bulk transfers of a link: a firmware image sent in the chunks the device asks for, and the
// device log read part by part into memory or into a file.
#include "model/drivers/tavrion_device.h"
#include "model/managers/device_log_capture.h"
#include "core/logger.h"

#include <limits>

bool TavrionDevice::setCommandStartFirmwareUpdate(TargetType target, const QByteArray& versionBytes,
                                                  int paddingLength, qint64 imageLength,
                                                  const QByteArray& digestField) {
    constexpr int kVersionBytes = 3;
    constexpr int kDigestBytes = 16;
    if (versionBytes.size() != kVersionBytes || digestField.size() != kDigestBytes || paddingLength < 0 ||
        paddingLength > 0xFF || imageLength < 0 || imageLength > std::numeric_limits<std::uint32_t>::max()) {
        logger().warning(QStringLiteral("startFirmwareUpdate refused: version of %1 bytes, padding %2, "
                                        "length %3, digest of %4 bytes")
                             .arg(versionBytes.size())
                             .arg(paddingLength)
                             .arg(imageLength)
                             .arg(digestField.size()));
        return false;
    }
    QByteArray payload;
    payload.append(static_cast<char>(enumIndex(target)));
    payload.append(versionBytes);
    payload.append(static_cast<char>(paddingLength));
    for (int shift = 24; shift >= 0; shift -= 8)
        payload.append(static_cast<char>((imageLength >> shift) & 0xFF));
    payload.append(digestField);
    return request(EnmCommand::startFirmwareUpdateRequest, payload);
}

bool TavrionDevice::setCommandSendFirmwareData(int target, const QByteArray& chunk) {
    if (chunk.size() > kMaxFirmwareChunk) {
        // A longer frame would reach the device cut off; the device would flash what it got.
        logger().warning(QStringLiteral("sendFirmwareData refused: a chunk of %1 bytes does not fit one "
                                        "report (at most %2)")
                             .arg(chunk.size())
                             .arg(kMaxFirmwareChunk));
        return false;
    }
    QByteArray payload;
    payload.append(static_cast<char>(target));
    payload.append(static_cast<char>(chunk.size() & 0xFF));
    payload.append(chunk);
    return request(EnmCommand::sendFirmwareData, payload);
}

bool TavrionDevice::startMemoryDiagnostic() {
    return deviceLog_->start();
}

bool TavrionDevice::getDiagnosticInfoRequest(const QString& filePath, bool newCreate) {
    if (newCreate && !deviceLog_->beginFileDownload(filePath)) return false;
    deviceLog_->noteFileDownloadActivity();
    const bool sent = request(EnmCommand::getDiagnosticInfoRequest);
    // A download whose first request never left would only end with the stall time-out.
    if (!sent && newCreate) deviceLog_->abandonFileDownload(QStringLiteral("the request could not be written"));
    return sent;
}

bool TavrionDevice::appendMemoryDiagnosticBytes(const QByteArray& data, int progress) {
    return deviceLog_->append(data, progress);
}

void TavrionDevice::finishMemoryDiagnostic(MemoryDiagnosticEndReason reason) {
    deviceLog_->finish(reason);
}

void TavrionDevice::appendDataToFile(const QByteArray& data) {
    deviceLog_->appendToFile(data);
}
