/*
 * Turns connection and version reports into new records made with copyWith, and leaves storing
 * them to the caller. The firmware lookup goes through FirmwareDownloadInfo for the record's model
 * and region. Both version updates end in withFirmwareFlags, which can only raise the two firmware
 * flags.
 */
#include "services/device_connection_service.h"

#include "model/drivers/tavrion_device.h"
#include "model/managers/tavrion_list_manager.h"
#include "services/firmware_download_info.h"

namespace {

// The neck speakers, as the target of a reboot: rebooting them switches them off.
constexpr qint64 kNeckspeakerRebootTarget = 1;

}  // namespace

bool DeviceConnectionService::registerDeviceIfNeeded(const QString& uuid) {
    // A set that is already known changes nothing, and false tells the caller there is nothing to
    // save.
    if (tavrionListManager().has(uuid)) return false;
    tavrionListManager().registerModel(
        TavrionModel({.uuid = uuid, .transmitterConnectionState = ZebConnectionState::connected}), false);
    return true;
}

DeviceConnectionService::ConnectionUpdate DeviceConnectionService::updateTransmitterConnectionState(
    const TavrionModel& record, ZebConnectionState state, bool sendRequest) {
    // A power-off request does not change the record, and without a link it does nothing at all.
    if (sendRequest && state == ZebConnectionState::disconnected) {
        if (record.tavrionDevice()) record.tavrionDevice()->setRebootRequest(kNeckspeakerRebootTarget);
        return {record, {}};
    }
    ConnectionUpdate update{record.copyWith({.transmitterConnectionState = state}), {}};
    // The kinds are read from the record as it was. The copy differs only in transmitter state, so
    // model and region are the same.
    if (record.neckspeakerConnected()) {
        if (record.model() == Model::xvq20s && record.region() == Region::morvith)
            update.seen.morvithEdition = true;
        // Any model other than xvq20 counts, including both xvq20s editions.
        if (record.model() != Model::xvq20) update.seen.otherThanFirstModel = true;
    }
    return update;
}

DeviceConnectionService::VersionResult DeviceConnectionService::withFirmwareFlags(
    bool available, const TavrionModel& record) {
    // The record is returned as passed in: it keeps its new versions and whatever flags it already
    // held.
    if (!available) return {false, record};
    return {true,
            record.copyWith({.isNewFirmwareAvailable = true, .isNewFirmwareAvailableButtonVisible = true})};
}

DeviceConnectionService::VersionResult DeviceConnectionService::updateTransmitterVersion(
    const TavrionModel& record, const QString& nxp, const QString& skyworks, const QString& dsp,
    const QString& hdmi, const QString& bluetooth, const QString& address, Region region) {
    // The region is applied first, so the firmware lookup below uses the edition just reported.
    const TavrionModel next = record.copyWith({.region = region,
                                               .txNxpVersion = nxp,
                                               .txSkyworksVersion = skyworks,
                                               .txDspVersion = dsp,
                                               .txHdmiVersion = hdmi,
                                               .txBluetoothVersion = bluetooth,
                                               .txBluetoothAddress = address});
    const auto info = FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(next.model(), next.region());
    const bool available = info && info->isTransmitterNewFirmwareAvailable(
                                       {next.txNxpVersion(), next.txSkyworksVersion(), next.txDspVersion(),
                                        next.txHdmiVersion(), next.txBluetoothVersion()});
    return withFirmwareFlags(available, next);
}

DeviceConnectionService::VersionResult DeviceConnectionService::updateNeckspeakerVersion(
    const TavrionModel& record, const QString& mcu, const QString& skyworks, const QString& intelligo,
    int clientId) {
    // Looked up from the stored model and region, since a neck speaker report carries neither.
    const auto info = FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(record.model(), record.region());
    const TavrionModel next =
        clientId == 0
            ? record.copyWith(
                  {.rxMcuVersion = mcu, .rxSkyworksVersion = skyworks, .rxIntelligoVersion = intelligo})
            : record.copyWith({.rx2ndMcuVersion = mcu,
                               .rx2ndSkyworksVersion = skyworks,
                               .rx2ndIntelligoVersion = intelligo});
    // Only the versions just reported are compared; the other neck speaker's stored versions play
    // no part.
    const bool available = info && info->isNeckspeakerNewFirmwareAvailable({mcu, skyworks, intelligo});
    return withFirmwareFlags(available, next);
}
