#pragma once

#include "model/state/device_enums.h"

// Why a device-log capture ended: the device reported 100 %, the buffer passed its limit, the caller
// gave up, (declared, unused) a cancel, the self-diagnosis found the transmitter not ready, or the link
// was lost while the log was being read.
enum class MemoryDiagnosticEndReason { success, memoryLimit, timeout, canceled, deviceError, disconnected };

template <>
struct EnumInfo<MemoryDiagnosticEndReason> {
    static constexpr std::string_view typeName = "MemoryDiagnosticEndReason";
    static constexpr auto names = std::to_array<std::string_view>(
        {"success", "memoryLimit", "timeout", "canceled", "deviceError", "disconnected"});
};
