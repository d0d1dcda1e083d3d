#pragma once

#include "model/state/device_enums.h"

// How a firmware update run ended.
enum class UpdateAsyncResult {
    updateResultSuccess,
    // The updater was already running; nothing was sent.
    updateResultFailedDuplicateExecution,
    // The link to the part being written went away.
    updateResultFailedDisconnectDevice,
    updateResultFailedReceiveUpdateNG,
    // The device asked for, or reported on, another component than the one being written.
    updateResultFailedSequenceError,
    // The device refused an image, or fell silent.
    updateResultFailedReceiveFailed,
};

template <>
struct EnumInfo<UpdateAsyncResult> {
    static constexpr std::string_view typeName = "UpdateAsyncResult";
    static constexpr auto names = std::to_array<std::string_view>(
        {"updateResultSuccess", "updateResultFailedDuplicateExecution", "updateResultFailedDisconnectDevice",
         "updateResultFailedReceiveUpdateNG", "updateResultFailedSequenceError",
         "updateResultFailedReceiveFailed"});
};
