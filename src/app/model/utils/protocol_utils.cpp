/*
 * Builds request frames and checks input reports for the device protocol. keyCounterFromSeed turns
 * the four seed bytes into a counter, and calculateKey digests that counter into the key.
 * buildFrame places the key at the front of each request. logReceivedData decides whether a
 * received report is kept, and isReplyRequested removes its command from the list of awaited
 * replies.
 */
#include "model/utils/protocol_utils.h"

#include "core/logger.h"
#include "model/utils/frame_view.h"
#include "model/utils/protocol_constants.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

// Takes the MD5 of the prefix followed by the counter in big-endian order; counter 0x01020304, for
// example, appends the bytes 01 02 03 04. The first two digest bytes, high byte first, go to
// keyOfDigestHead.
std::uint16_t ProtocolUtils::calculateKey(std::uint32_t counter) {
    QByteArray input(kKeyDigestPrefix.data(), static_cast<qsizetype>(kKeyDigestPrefix.size()));
    input.append(static_cast<char>(counter >> 24));
    input.append(static_cast<char>(counter >> 16));
    input.append(static_cast<char>(counter >> 8));
    input.append(static_cast<char>(counter));
    const QByteArray digest = QCryptographicHash::hash(input, QCryptographicHash::Md5);
    return keyOfDigestHead(static_cast<std::uint16_t>((static_cast<std::uint8_t>(digest[0]) << 8) |
                                                      static_cast<std::uint8_t>(digest[1])));
}

// Example: b2 = 0x10 and b3 = 0xF0 give 0xF0 + 0x5D = 0x14D, so the two low bytes read 0x11 0x4D.
std::uint32_t ProtocolUtils::keyCounterFromSeed(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                                                std::uint8_t b3) {
    // The constant is OR-ed in with the last byte: a sum above 255 sets bit 8 instead of carrying.
    return (std::uint32_t{b0} << 24) | (std::uint32_t{b1} << 16) | (std::uint32_t{b2} << 8) |
           (std::uint32_t{b3} + kHandshakeConstant);
}

bool ProtocolUtils::isReplyRequested(const QByteArray& frame, std::vector<EnmCommand>& queue) {
    if (frame.size() <= 3) {
        logger().debug(QStringLiteral("Received data too short for reply check: %1 bytes").arg(frame.size()));
        return false;
    }
    QStringList ids;
    for (EnmCommand c : queue) ids << QStringLiteral("%1").arg(commandId(c), 2, 16, QLatin1Char('0'));
    logger().debug(QStringLiteral("responseWaitingQueue: ") + ids.join(QLatin1Char(' ')));
    // Byte 3 is the command byte. Only the first waiting entry for it is removed, so one reply
    // answers one request of that command.
    const auto id = static_cast<std::uint8_t>(frame[3]);
    const auto found =
        std::find_if(queue.begin(), queue.end(), [id](EnmCommand c) { return commandId(c) == id; });
    if (found == queue.end()) return false;
    queue.erase(found);
    return true;
}

bool ProtocolUtils::logReceivedData(const QByteArray& frame) {
    const int n = static_cast<int>(frame.size());
    if (n <= 2) {
        logger().warning(QStringLiteral("Received data too short: %1 bytes").arg(n));
        if (Logger::enabled()) logger().debug(QStringLiteral("Recv: ") + hex(frame));
        return true;
    }
    const FrameView view(frame);
    // The logged bytes stop at the frame's end; a length byte of 59 or more caps the frame at 64
    // bytes.
    const int expected = view.frameSize();
    if (Logger::enabled()) {
        const QString shown = hex(frame.left(std::min(n, expected)));
        // The seed of an authentication reply determines every later key: it never reaches the log.
        if (view.command() == commandId(EnmCommand::authenticationResponse)) {
            QStringList parts = shown.split(QLatin1Char(' '));
            // Each space-separated part is one byte, and parts 4 to 7 are the four payload bytes
            // after the command.
            for (int i = 4; i <= 7 && i < parts.size(); ++i) parts[i] = QStringLiteral("**");
            logger().debug(QStringLiteral("Recv: ") + parts.join(QLatin1Char(' ')));
        } else {
            logger().debug(QStringLiteral("Recv: ") + shown);
        }
    }
    logger().debug(QStringLiteral("Received: %1").arg(view.command(), 2, 16, QLatin1Char('0')));
    if (n < expected)
        logger().warning(QStringLiteral("Expected %1 bytes but got %2 bytes").arg(expected).arg(n));
    // A report of four bytes or more is dropped when its length byte exceeds size minus 4, such as
    // length 61 in a 64-byte report. Shorter reports pass with only a warning.
    if (n >= 4 && !view.payloadFits()) {
        logger().warning(QStringLiteral("Frame dropped: its length byte %1 points past the %2-byte report")
                             .arg(view.payloadLength())
                             .arg(n));
        return false;
    }
    return true;
}

QByteArray ProtocolUtils::xorDeobfuscate(const QByteArray& bytes, std::uint8_t mask) {
    QByteArray out = bytes;
    // XORs every byte with the same mask, so applying it twice returns the input.
    for (auto& b : out) b = static_cast<char>(static_cast<std::uint8_t>(b) ^ mask);
    return out;
}

QByteArray ProtocolUtils::buildFrame(std::uint16_t key, std::uint8_t command, const QByteArray& payload) {
    QByteArray frame;
    frame.reserve(payload.size() + 6);
    frame.append(static_cast<char>(key >> 8));
    frame.append(static_cast<char>(key & 0xFF));
    frame.append(static_cast<char>(kFrameMarker));
    frame.append(static_cast<char>(payload.size() & 0xFF));
    frame.append(static_cast<char>(command));
    frame.append(payload);
    // The checksum covers every byte before it, the key and the marker included.
    frame.append(static_cast<char>(checksum(frame)));
    return frame;
}

std::uint8_t ProtocolUtils::checksum(const QByteArray& bytes) {
    unsigned sum = 0;
    // The sum is taken modulo 256; for example, 0x81 + 0x90 = 0x111 gives 0x11.
    for (char b : bytes) sum += static_cast<std::uint8_t>(b);
    return static_cast<std::uint8_t>(sum & 0xFF);
}

QString ProtocolUtils::hex(const QByteArray& bytes) {
    // Gives lowercase hex with one space between bytes, which the split on spaces above relies on.
    return QString::fromLatin1(bytes.toHex(' '));
}
