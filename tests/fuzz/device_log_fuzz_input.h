#pragma once

// What the device-log fuzz targets make of their input: the whole input is the log text (UTF-8, as
// the capture is decoded), and its first byte also chooses the result of the check that the parser
// under test depends on, so every dependency state is reached from any seed.

#include "diagnostic/device_log_results.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace device_log_fuzz {

inline QString text(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// True, false or unknown from one byte; the digits that start a stamped log give true.
inline CheckResult check(uint8_t byte) {
    switch (byte % 3) {
        case 0:
            return true;
        case 1:
            return false;
        default:
            return std::nullopt;
    }
}

inline CheckResult firstCheck(const uint8_t* data, size_t size) {
    return size == 0 ? CheckResult(true) : check(data[0]);
}

inline CheckResult secondCheck(const uint8_t* data, size_t size) {
    return size == 0 ? CheckResult(true) : check(static_cast<uint8_t>(data[0] / 3));
}

// A dependent parser answers its default without reading the text when its dependency is not true.
[[noreturn]] inline void fail() {
    __builtin_trap();
}

}  // namespace device_log_fuzz
