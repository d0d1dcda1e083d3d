#pragma once

// Why a device-log capture ended.
enum class MemoryDiagnosticEndReason { success, memoryLimit, timeout, canceled, deviceError };
