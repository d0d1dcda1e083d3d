#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

// What the firmware updater installs on a link before it sends each image.

// Given (target, requested length), the component byte and the length byte of one data request:
// the next chunk of the image, at most the requested length, or none when there is nothing (more)
// to send for that target. An empty chunk counts as none.
using FirmwareDataProvider = std::function<std::optional<QByteArray>(int target, int requestedLength)>;

// Given (target, result), the component byte and the result byte of the device's status frame.
using FirmwareStatusCallback = std::function<void(int target, int result)>;

// The result byte of a status frame that reports a flashed image.
inline constexpr int kFirmwareResultSuccess = 1;
// The result the link reports itself when it refuses a data request it cannot answer: the transfer
// has failed, though the device sent no status.
inline constexpr int kFirmwareResultRefusedRequest = 0;
