#pragma once

#include <QString>

#include <optional>

// What each device-log check found. A check is three-state: true, false, or unknown (no value) when the
// log does not tell; callers test `ok == false` and `ok != true` apart and never fold unknown into false.
using CheckResult = std::optional<bool>;

// The result of a check that only says whether it passed. Each check has its own type (the tag), so a
// dependent parser cannot be handed the result of the wrong check.
template <class Tag>
struct OkResult {
    CheckResult ok;
    friend bool operator==(const OkResult&, const OkResult&) = default;
};

using HdmiTxStatusResult = OkResult<struct HdmiTxStatusTag>;
using HdmiRxStatusResult = OkResult<struct HdmiRxStatusTag>;
using HdmiDeviceTopologyStatusResult = OkResult<struct HdmiDeviceTopologyStatusTag>;
using CecLogicalAddressStatusResult = OkResult<struct CecLogicalAddressStatusTag>;
using HpdSequenceDetectionResult = OkResult<struct HpdSequenceDetectionTag>;
using TvHdmiLinkageStatusResult = OkResult<struct TvHdmiLinkageStatusTag>;
using ArcPcmStatusResult = OkResult<struct ArcPcmStatusTag>;

struct ArcConnectionStatusResult {
    // Why the audio return channel is not up, when `ok` is false.
    static constexpr const char* kNeckPowerOff = "NECK_POWER_OFF";
    static constexpr const char* kTvDisconnected = "TV_DISCONNECTED";
    static constexpr const char* kUnknownInitFail = "UNKNOWN_INIT_FAIL";

    CheckResult ok;
    std::optional<QString> reason;
    friend bool operator==(const ArcConnectionStatusResult&, const ArcConnectionStatusResult&) = default;
};

struct TvTheaterModeStatusResult {
    // True: the TV keeps its audio on its own speakers.
    CheckResult isTvMode;
    // True when the mode is the chip's answer to a query, false when it came from a request or nothing.
    bool confirmed = false;
    friend bool operator==(const TvTheaterModeStatusResult&, const TvTheaterModeStatusResult&) = default;
};
