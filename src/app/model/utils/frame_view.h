#pragma once

#include "model/utils/protocol_constants.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <optional>

// A bounds-checked view of one input report: [x, x, L, command, payload..., checksum]. No read can run
// past the bytes the report really holds; a missing byte reads as none.
class FrameView {
public:
    explicit FrameView(const QByteArray& report) : bytes_(report) {}

    [[nodiscard]] int size() const { return static_cast<int>(bytes_.size()); }
    [[nodiscard]] std::optional<std::uint8_t> at(int index) const {
        if (index < 0 || index >= size()) return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[index]);
    }
    [[nodiscard]] std::uint8_t byteOr(int index, std::uint8_t fallback = 0) const {
        return at(index).value_or(fallback);
    }
    [[nodiscard]] int payloadLength() const { return byteOr(2); }
    [[nodiscard]] std::uint8_t command() const { return byteOr(3); }
    // Bytes [first, last] of the report, clamped to what it really holds.
    [[nodiscard]] QByteArray range(int first, int last) const {
        if (first < 0) first = 0;
        if (last >= size()) last = size() - 1;
        if (last < first) return {};
        return bytes_.mid(first, last - first + 1);
    }
    // How many bytes of the report the frame fills: header, payload and checksum, but never more than
    // one input report. A payload that reaches the report's last byte (a full device-log part) leaves
    // no room for the checksum, so the device sends none: such a frame is whole without it.
    [[nodiscard]] int frameSize() const { return std::min(payloadLength() + 5, kInputReportSize); }
    // Whether the payload that the length byte announces lies inside the report.
    [[nodiscard]] bool payloadFits() const { return size() >= 4 && payloadLength() + 4 <= size(); }
    [[nodiscard]] const QByteArray& bytes() const { return bytes_; }

private:
    const QByteArray& bytes_;
};
