/*
 * Builds one SelfDiagnosticStatuses by running each log parser over the same text, in an order
 * where every dependent parser runs after the result it reads. HDMI TX comes before topology and
 * TV linkage, topology before the CEC address, the CEC address before HPD and ARC connection, and
 * ARC connection before ARC PCM.
 */
#include "diagnostic/self_diagnostic_statuses.h"

#include "diagnostic/device_log_parsers.h"

SelfDiagnosticStatuses runSelfDiagnosticParsers(const QString& text, bool soundInput) {
    SelfDiagnosticStatuses s;
    s.text = text;
    s.hdmiTx = detectHdmiTxStatus(text);
    s.hdmiRx = detectHdmiRxStatus(text);
    s.deviceTopology = detectHdmiDeviceTopologyStatus(text, s.hdmiTx);
    s.cecLogicalAddress = detectCecLogicalAddressStatus(text, s.deviceTopology);
    s.hpdSequence = detectHpdSequenceDetection(text, s.cecLogicalAddress);
    s.tvHdmiLinkage = detectTvHdmiLinkageStatus(text, s.hdmiTx);
    s.arcConnection = detectArcConnectionStatus(text, s.cecLogicalAddress, s.tvHdmiLinkage);
    s.arcPcm = detectArcPcmStatus(text, s.arcConnection);
    // Copied from the caller's flag; no parser reads the log for this finding.
    s.soundInput.ok = soundInput;
    s.tvTheaterMode = detectTvTheaterMode(text);
    return s;
}
