#pragma once

#include "model/state/device_enums.h"
#include "model/state/memory_diagnostic_end_reason.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class ArgbColor;
class TavrionModel;
class TavrionStatus;

// The events of the device core. Every operation has an empty default body, so a listener
// implements only what it needs. `uuid` is the endpoint's identity; values arrive unscaled.
class TavrionProtocolListener {
public:
    virtual ~TavrionProtocolListener() = default;

    virtual void onConnected(ZebDeviceType /*type*/, const QString& /*uuid*/) {}
    virtual void onDisconnected(ZebDeviceType /*type*/, const QString& /*uuid*/) {}
    virtual void onAuthenticationResponseReceived(const QString& /*uuid*/) {}
    virtual void onGetInitialInformationResponseReceived(
        const std::shared_ptr<const TavrionModel>& /*model*/) {}
    virtual void onGetPresetNameResponseReceived(const QString& /*uuid*/, int /*slot*/,
                                                 const QString& /*name*/) {}
    virtual void onGetPresetParameterResponseReceived(const QString& /*uuid*/, int /*slot*/,
                                                      const std::vector<int>& /*values*/,
                                                      int /*baseModeNo*/) {}
    virtual void onGetTransmitterVersionResponseReceived(const QString& /*uuid*/, const QString& /*nxp*/,
                                                         const QString& /*skyworks*/, const QString& /*dsp*/,
                                                         Region /*region*/) {}
    virtual void onGetTransmitterVersionQ50ResponseReceived(const QString& /*uuid*/, const QString& /*nxp*/,
                                                            const QString& /*skyworks*/,
                                                            const QString& /*dsp*/, const QString& /*hdmi*/,
                                                            const QString& /*bluetooth*/,
                                                            const QString& /*bluetoothAddress*/) {}
    virtual void onGetNeckspeakerVersionResponseReceived(const QString& /*uuid*/, ZebDeviceType /*askedBy*/,
                                                         const QString& /*mcu*/, const QString& /*skyworks*/,
                                                         const QString& /*intelligo*/, int /*clientId*/) {}
    virtual void onSetChatSelectorResponseReceived(ChatSelector /*setting*/, ChatSelector /*current*/) {}
    virtual void onGetPrimaryColorResponseReceived(const QString& /*uuid*/, const ArgbColor& /*left*/,
                                                   const ArgbColor& /*right*/) {}
    virtual void onNotifyVolumeReceived(const QString& /*uuid*/, int /*value*/) {}
    virtual void onNotifySoundModeReceived(const QString& /*uuid*/, int /*modeNo*/) {}
    virtual void onNotifyBatteryLevelReceived(const QString& /*uuid*/, int /*level*/) {}
    virtual void onNotifyRearSpeakerVolumeReceived(const QString& /*uuid*/, int /*value*/) {}
    virtual void onNotifyChatVolumeReceived(const QString& /*uuid*/, int /*value*/) {}
    virtual void onNotifyVolumeBalanceReceived(const QString& /*uuid*/, int /*value*/) {}
    virtual void onNotifyBassLevelReceived(const QString& /*uuid*/, int /*value*/) {}
    virtual void onNotifySelectorReceived(const QString& /*uuid*/, Selector /*selector*/) {}
    virtual void onNotifyReceiverConnectReceived(const QString& /*uuid*/, bool /*firstConnected*/,
                                                 bool /*secondConnected*/, bool /*firstIsMain*/) {}
    virtual void onNotifyUsbBusResetReceived(const QString& /*uuid*/, bool /*resetting*/) {}
    virtual void onNotifyStatus(const QString& /*uuid*/,
                                const std::shared_ptr<const TavrionStatus>& /*status*/) {}
    virtual void onMemoryDiagnosticFinished(const QString& /*uuid*/, MemoryDiagnosticEndReason /*reason*/,
                                            const QByteArray& /*bytes*/) {}
    virtual void onNotifyLogDownloading(int /*progress*/) {}
    // A device-log download into a file has ended: `saved` when the whole log is in the chosen file,
    // false when the download was given up (the device stalled, a write failed, the link closed) and
    // the chosen file was left as it was.
    virtual void onDeviceLogFileDownloadFinished(const QString& /*uuid*/, bool /*saved*/) {}
};
