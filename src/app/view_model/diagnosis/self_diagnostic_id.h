#pragma once

#include "model/state/device_enums.h"

// The checks of the HDMI self-diagnosis, in the order the fail-id editor lists them. `success` ends
// every fail list; the values without a D-code (hdmiMcuBoot, hdmiControl, usbConnection,
// bluetoothConnection) are never listed by an evaluation.
enum class SelfDiagnosticId {
    success,
    hdmiAvOut,  // D01
    hdmiAvIn,   // D02
    hdmiMcuBoot,
    hdmiTopology,   // D03
    hdmiLogical,    // D04
    cecComm,        // D05
    tvHdmiLinkage,  // D06
    arcConnection,  // D07
    arcPcm,         // D08
    tvTheaterMode,  // D09
    hdmiControl,
    usbConnection,
    bluetoothConnection,
    audioInputHDMI,           // D10
    audioInputTV,             // D11
    recommendFirmwareUpdate,  // D12
};

template <>
struct EnumInfo<SelfDiagnosticId> {
    static constexpr std::string_view typeName = "SelfDiagnosticId";
    static constexpr auto names = std::to_array<std::string_view>(
        {"success", "hdmiAvOut", "hdmiAvIn", "hdmiMcuBoot", "hdmiTopology", "hdmiLogical", "cecComm",
         "tvHdmiLinkage", "arcConnection", "arcPcm", "tvTheaterMode", "hdmiControl", "usbConnection",
         "bluetoothConnection", "audioInputHDMI", "audioInputTV", "recommendFirmwareUpdate"});
};
