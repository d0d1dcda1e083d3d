#pragma once

#include "diagnostic/device_log_results.h"

#include <QString>

// Whether the set reports an audio channel: the one finding that comes from the device state, not the log.
struct SoundInputDetectionResult {
    bool ok = false;
    friend bool operator==(const SoundInputDetectionResult&, const SoundInputDetectionResult&) = default;
};

// Every finding of one evaluation, with the log text it was made from.
struct SelfDiagnosticStatuses {
    QString text;
    HpdSequenceDetectionResult hpdSequence;
    HdmiRxStatusResult hdmiRx;
    HdmiTxStatusResult hdmiTx;
    ArcPcmStatusResult arcPcm;
    ArcConnectionStatusResult arcConnection;
    HdmiDeviceTopologyStatusResult deviceTopology;
    CecLogicalAddressStatusResult cecLogicalAddress;
    TvHdmiLinkageStatusResult tvHdmiLinkage;
    SoundInputDetectionResult soundInput;
    TvTheaterModeStatusResult tvTheaterMode;
    friend bool operator==(const SelfDiagnosticStatuses&, const SelfDiagnosticStatuses&) = default;
};

// Runs every parser on `text`, each dependent one with the result it depends on.
[[nodiscard]] SelfDiagnosticStatuses runSelfDiagnosticParsers(const QString& text, bool soundInput);
