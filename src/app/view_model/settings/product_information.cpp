/*
 * Gathers what the product-information page shows for a set. A record that is not fully connected
 * yields only connected = false. A connected one adds the model code, the Bluetooth address, the
 * chip versions of the transmitter and both neck speakers, and the firmware message that applies.
 * ofSelectedSet feeds in the control view model's record, the agreement holder and the
 * reachability check. recheckNeckspeakerFirmware passes each stored set's neck-speaker versions
 * back to the control view model.
 */
#include "view_model/settings/product_information.h"

#include "model/managers/tavrion_list_manager.h"
#include "model/state/model_catalogue.h"
#include "services/firmware_download_info.h"
#include "view_model/privacy_policy_agreement_notifier.h"
#include "view_model/zeb_control_view_model.h"

namespace {

// The same test as isSetReady: the neck speaker is connected and the transmitter reports ready.
bool isConnected(const TavrionModel& record) {
    return record.neckspeakerConnected() && record.transmitterConnectionState() == ZebConnectionState::ready;
}

QString transmitterVersionOf(const TavrionModel& record) {
    // Example: NXP "1.0", DSP "2.1" and Skyworks "3.0" give "TX-1.0-2.1-3.0". For xvq50 the HDMI
    // and Bluetooth versions follow as two more dash-separated parts.
    QString text = QStringLiteral("TX-") + record.txNxpVersion() + QLatin1Char('-') + record.txDspVersion() +
                   QLatin1Char('-') + record.txSkyworksVersion();
    // Only the second generation has the HDMI and Bluetooth chips.
    if (record.model() == Model::xvq50)
        text += QLatin1Char('-') + record.txHdmiVersion() + QLatin1Char('-') + record.txBluetoothVersion();
    return text;
}

QString neckspeakerVersion(const QString& mcu, const QString& intelligo, const QString& skyworks) {
    // Example: "1.2", "0.9" and "4.0" give "RX-1.2-0.9-4.0".
    return QStringLiteral("RX-") + mcu + QLatin1Char('-') + intelligo + QLatin1Char('-') + skyworks;
}

FirmwareBlock firmwareBlockOf(bool privacyAgreed, bool internetReachable, bool newFirmware) {
    // Without the agreement nothing is fetched, so the reachability flag says nothing.
    if (!privacyAgreed) return FirmwareBlock::privacyNotAgreed;
    if (!internetReachable) return FirmwareBlock::noInternet;
    // The checks run in order, so a missing agreement outranks no internet, and no internet
    // outranks the firmware flag.
    return newFirmware ? FirmwareBlock::newFirmware : FirmwareBlock::upToDate;
}

}  // namespace

ProductInformation ProductInformation::of(const TavrionModel& record, bool privacyAgreed, bool internetReachable) {
    ProductInformation info;
    info.connected = isConnected(record);
    // Every other field keeps its default when the set is not connected.
    if (!info.connected) return info;
    info.modelCode = QLatin1String(modelEdition(record.model(), record.region()).code);
    info.bluetoothAddress = record.txBluetoothAddress();
    info.transmitterVersion = transmitterVersionOf(record);
    info.firstNeckspeaker = record.firstNeckspeakerConnected();
    info.secondNeckspeaker = record.secondNeckspeakerConnected();
    info.firstIsMain = record.isFirstNeckspeakerMain();
    // Both neck-speaker versions are built whether or not each one is connected. The flags above
    // tell the page which ones apply.
    info.firstNeckspeakerVersion =
        neckspeakerVersion(record.rxMcuVersion(), record.rxIntelligoVersion(), record.rxSkyworksVersion());
    info.secondNeckspeakerVersion =
        neckspeakerVersion(record.rx2ndMcuVersion(), record.rx2ndIntelligoVersion(), record.rx2ndSkyworksVersion());
    info.firmwareBlock = firmwareBlockOf(privacyAgreed, internetReachable, record.isNewFirmwareAvailable());
    return info;
}

ProductInformation ProductInformation::ofSelectedSet() {
    // The holder is the stored agreement as this run knows it; it changes before its write completes.
    return of(zebControlViewModelProvider().state(), privacyPolicyAgreementNotifier().state(),
              FirmwareDownloadInfo::isInternetAvailable());
}

void ProductInformation::recheckNeckspeakerFirmware() {
    // A copy: each update replaces the set's record in the list.
    const QList<TavrionModel> sets = tavrionListManager().list();
    // Each call passes the MCU, Skyworks and Intelligo versions in that order, plus the uuid that
    // identifies the set.
    for (const TavrionModel& set : sets)
        zebControlViewModelProvider().updateNeckspeakerVersion(set.rxMcuVersion(), set.rxSkyworksVersion(),
                                                               set.rxIntelligoVersion(), set.uuid());
}
