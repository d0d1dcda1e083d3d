#pragma once

#include "model/state/target_type.h"

#include <QStringView>

#include <cstdint>
#include <optional>

// The version texts of the firmware components. Most chips carry three decimal digits; the HDMI and
// Intelligo chips carry eight hexadecimal digits ("1037A000"), which a decimal reading would refuse or
// misorder. Every comparison of firmware versions goes through here, so the package, the server's
// information and the device are read alike.

// Whether the component's version is written in hexadecimal.
[[nodiscard]] constexpr bool hasHexadecimalVersion(TargetType target) {
    return target == TargetType::txhdmi || target == TargetType::rxintelligo;
}

// The version's value for comparison; none for a text that is not a number of its kind (the empty
// text too).
[[nodiscard]] std::optional<std::uint64_t> firmwareVersionValue(TargetType target, QStringView text);

// `offered` is a later version than `current`. A version that is not a number is neither older nor
// newer than any other, so nothing is written on an unknown version unless an update is forced.
[[nodiscard]] bool isNewerFirmwareVersion(TargetType target, QStringView offered, QStringView current);
