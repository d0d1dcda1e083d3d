#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <optional>

// Collects the bytes of successive reads into 64-byte input reports. The bytes of a read are taken
// in order until a report is full; whatever that read holds beyond the 64th byte is dropped, and the
// next report starts with the next read.
class HidReportAssembler {
public:
    static constexpr int kReportSize = 64;

    [[nodiscard]] std::optional<QByteArray> add(const std::uint8_t* data, int size) {
        if (size <= 0) return std::nullopt;
        const int take = std::min<int>(size, kReportSize - static_cast<int>(pending_.size()));
        pending_.append(reinterpret_cast<const char*>(data), take);
        if (pending_.size() < kReportSize) return std::nullopt;
        QByteArray report;
        report.swap(pending_);
        return report;
    }

private:
    QByteArray pending_;
};
