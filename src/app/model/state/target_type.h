#pragma once

#include "model/state/device_enums.h"

// The firmware components of a set. The declaration order is the wire index: the component byte of the
// firmware frames and the type byte of a firmware image.
enum class TargetType { txnxp, txskyworks, rxmcu, rxskyworks, rxintelligo, txdsp, txhdmi, txbluetooth };

template <>
struct EnumInfo<TargetType> {
    static constexpr std::string_view typeName = "TargetType";
    static constexpr auto names = std::to_array<std::string_view>(
        {"txnxp", "txskyworks", "rxmcu", "rxskyworks", "rxintelligo", "txdsp", "txhdmi", "txbluetooth"});
};

// The neck-speaker components; the others belong to the transmitter.
[[nodiscard]] constexpr bool isNeckspeakerTarget(TargetType target) {
    return target == TargetType::rxmcu || target == TargetType::rxskyworks ||
           target == TargetType::rxintelligo;
}
