#pragma once

#include "model/state/enm_command.h"
#include "model/utils/protocol_constants.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The stateless functions of a device link.
class ProtocolUtils {
public:
    ProtocolUtils() = delete;

    // The 16-bit rolling key of a key counter: the first two bytes of a digest of the counter, never 0.
    [[nodiscard]] static std::uint16_t calculateKey(std::uint32_t counter);
    // The key that the first two bytes of a counter's digest give: themselves, unless they are both 0.
    [[nodiscard]] static constexpr std::uint16_t keyOfDigestHead(std::uint16_t head) {
        return head == 0 ? kKeyInPlaceOfZero : head;
    }
    // The key counter that an authentication reply's four seed bytes give.
    [[nodiscard]] static std::uint32_t keyCounterFromSeed(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2,
                                                          std::uint8_t b3);
    // Removes the first awaited reply that the frame answers; true when one was removed.
    [[nodiscard]] static bool isReplyRequested(const QByteArray& frame, std::vector<EnmCommand>& queue);
    // Logs an incoming frame. Returns false when its length byte points past the report, so that the
    // frame is not decoded at all.
    [[nodiscard]] static bool logReceivedData(const QByteArray& frame);
    [[nodiscard]] static QByteArray xorDeobfuscate(const QByteArray& bytes, std::uint8_t mask);

    // A request frame: key high, key low, 0x02, L, command, payload, 8-bit sum of all before it.
    [[nodiscard]] static QByteArray buildFrame(std::uint16_t key, std::uint8_t command,
                                               const QByteArray& payload);
    [[nodiscard]] static std::uint8_t checksum(const QByteArray& bytes);
    // "00 00 02 00 01 03"
    [[nodiscard]] static QString hex(const QByteArray& bytes);
};
