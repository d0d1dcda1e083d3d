#pragma once

#include "diagnostic/device_log_lines.h"
#include "diagnostic/device_log_results.h"

#include <QStringView>

#include <vector>

// The checks of the HDMI self-diagnosis, each decided from the transmitter's log text alone or from the
// text and the check it depends on. A dependent check reads the text only when the check before it is
// true; otherwise it answers its default at once. Pure functions: no state, no clock, no output.
//
// They are called in this order, each dependent one with the result it needs:
// hdmiTx, hdmiRx, topology (hdmiTx), logical address (topology), hot-plug (logical address),
// TV linkage (hdmiTx), ARC connection (logical address, TV linkage), ARC format (ARC connection),
// theater mode.

[[nodiscard]] HdmiTxStatusResult detectHdmiTxStatus(QStringView text);
[[nodiscard]] HdmiRxStatusResult detectHdmiRxStatus(QStringView text);
[[nodiscard]] HdmiDeviceTopologyStatusResult detectHdmiDeviceTopologyStatus(QStringView text,
                                                                            const HdmiTxStatusResult& hdmiTx);
[[nodiscard]] CecLogicalAddressStatusResult detectCecLogicalAddressStatus(
    QStringView text, const HdmiDeviceTopologyStatusResult& topology);
[[nodiscard]] HpdSequenceDetectionResult detectHpdSequenceDetection(
    QStringView text, const CecLogicalAddressStatusResult& logicalAddress);
[[nodiscard]] TvHdmiLinkageStatusResult detectTvHdmiLinkageStatus(QStringView text,
                                                                  const HdmiTxStatusResult& hdmiTx);
[[nodiscard]] ArcConnectionStatusResult detectArcConnectionStatus(
    QStringView text, const CecLogicalAddressStatusResult& logicalAddress,
    const TvHdmiLinkageStatusResult& tvHdmiLinkage);
[[nodiscard]] ArcPcmStatusResult detectArcPcmStatus(QStringView text,
                                                    const ArcConnectionStatusResult& arcConnection);
[[nodiscard]] TvTheaterModeStatusResult detectTvTheaterMode(QStringView text);

namespace device_log {

// How many hot-plug bursts the ascending `times` hold, counting no further than two. A burst is three
// events A, B, C with B at most 2 s after A and C from 1 to 6 s after B; the search goes on after C.
[[nodiscard]] int countHotPlugBursts(const std::vector<Seconds>& times);

}  // namespace device_log
