#pragma once

#include "model/state/device_enums.h"

// Why a picked package was not taken, in the terms the user is told; the log keeps the reader's own
// message.
enum class FirmwareFileRefusal {
    // Taken, or nothing picked yet.
    none,
    // The file could not be opened or read at all.
    unreadable,
    // Not a firmware package: another kind of file, empty, or far larger than any package.
    notFirmware,
    // A package whose size table, images or digests do not hold together: damaged or cut short.
    damaged,
    // A package whose file version this application does not know.
    unknownFileVersion,
    // A well-formed package for a model or edition that none of the registered sets is.
    otherModel,
};

template <>
struct EnumInfo<FirmwareFileRefusal> {
    static constexpr std::string_view typeName = "FirmwareFileRefusal";
    static constexpr auto names = std::to_array<std::string_view>(
        {"none", "unreadable", "notFirmware", "damaged", "unknownFileVersion", "otherModel"});
};
