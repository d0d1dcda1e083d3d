#pragma once

#include "model/state/model_catalogue.h"
#include "model/state/tavrion_model.h"
#include "services/server_document.h"

#include <QByteArray>
#include <QString>

// The five firmware documents as our server publishes them, one per model and edition, with their
// paths under the server base.
namespace signed_documents {
// Documents as our server publishes them; each checksum was computed once outside the code under test
// (MD5 over the checksum prefix and the fields in their signed order).
inline const QByteArray kQ50 =
    R"({"model":"xv-q50","txnxp":"215","txskyworks":"120","txdsp":"310","txhdmi":"20240101",
"txbluetooth":"105","rxmcu":"230","rxskyworks":"140","rxintelligo":"20240202",
"firmware":"https://files.tavrion-companion.example/xvq50.bin","checksum":"0bbeac0bdb965356ca51d4f9ab188893"})";
// No "txhdmi" at all.
inline const QByteArray kQ20 =
    R"({"model":"xv-q20","txnxp":"210","txskyworks":"111","txdsp":"300","txbluetooth":"101",
"rxmcu":"220","rxskyworks":"130","rxintelligo":"20230303",
"firmware":"https://files.tavrion-companion.example/xvq20.bin","checksum":"871dc9da5c545bb2aa58a1f96e0c5e4a"})";
inline const QByteArray kQ20s =
    R"({"model":"xv-q20s","txnxp":"520","txskyworks":"121","txdsp":"301","txhdmi":"20240505",
"txbluetooth":"102","rxmcu":"221","rxskyworks":"131","rxintelligo":"20240606",
"firmware":"https://files.tavrion-companion.example/xvq20s.bin","checksum":"f70de6a82ae92906cb1215a35a44f89d"})";
inline const QByteArray kQ20sMv =
    R"({"model":"xv-q20s-mv","txnxp":"521","txskyworks":"122","txdsp":"302","txhdmi":"20240707",
"txbluetooth":"103","rxmcu":"222","rxskyworks":"132","rxintelligo":"20240808",
"firmware":"https://files.tavrion-companion.example/xvq20smv.bin","checksum":"ac4f9c3f29f1b28dc57fb26f83efbdec"})";
inline const QByteArray kQ20sCn =
    R"({"model":"xv-q20s-cn","txnxp":"522","txskyworks":"123","txdsp":"303","txhdmi":"20240909",
"txbluetooth":"104","rxmcu":"223","rxskyworks":"133","rxintelligo":"20241010",
"firmware":"https://files.tavrion-companion.example/xvq20scn.bin","checksum":"28aa409f91cf3a98080a11b275f27eff"})";

// The document of `set`'s model and edition, signed as our server signs it, its image at `firmware`:
// every component of the transmitter and of the neck speaker newer than `set` runs, or the same.
inline QByteArray versionDocumentFor(const TavrionModel& set, bool transmitterNewer, bool neckspeakerNewer,
                                     const QString& firmware) {
    const auto of = [](const QString& current, bool newer, bool eight) {
        if (newer) return eight ? QStringLiteral("99999999") : QStringLiteral("999");
        return current.isEmpty() ? (eight ? QStringLiteral("00000000") : QStringLiteral("000")) : current;
    };
    const QString model = QLatin1String(modelEdition(set.model(), set.region()).resourceName);
    const QString nxp = of(set.txNxpVersion(), transmitterNewer, false);
    const QString dsp = of(set.txDspVersion(), transmitterNewer, false);
    const QString sky = of(set.txSkyworksVersion(), transmitterNewer, false);
    const QString hdmi = of(set.txHdmiVersion(), transmitterNewer, true);
    const QString bt = of(set.txBluetoothVersion(), transmitterNewer, false);
    const QString mcu = of(set.rxMcuVersion(), neckspeakerNewer, false);
    const QString intelligo = of(set.rxIntelligoVersion(), neckspeakerNewer, true);
    const QString rxsky = of(set.rxSkyworksVersion(), neckspeakerNewer, false);
    const QString signedText = model + nxp + dsp + sky + hdmi + bt + mcu + intelligo + rxsky + firmware;
    const QString checksum = ServerDocument::md5Hex(ServerDocument::checksumPrefix() + signedText.toLatin1());
    return QStringLiteral(R"({"model":"%1","txnxp":"%2","txskyworks":"%3","txdsp":"%4","txhdmi":"%5",)"
                          R"("txbluetooth":"%6","rxmcu":"%7","rxskyworks":"%8","rxintelligo":"%9",)")
               .arg(model, nxp, sky, dsp, hdmi, bt, mcu, rxsky, intelligo)
               .toUtf8() +
           QStringLiteral(R"("firmware":"%1","checksum":"%2"})").arg(firmware, checksum).toUtf8();
}

inline const QString kQ50Path = QStringLiteral("/xvq50_version.json");
inline const QString kQ20Path = QStringLiteral("/xvq20_version.json");
inline const QString kQ20sPath = QStringLiteral("/xvq20s_version.json");
inline const QString kQ20sMvPath = QStringLiteral("/xvq20smv_version.json");
inline const QString kQ20sCnPath = QStringLiteral("/xvq20scn_version.json");
// Where the server publishes the document of `set`'s model and edition.
inline QString versionDocumentPathFor(const TavrionModel& set) {
    return QLatin1Char('/') + QLatin1String(modelEdition(set.model(), set.region()).firmwareDocument);
}
}  // namespace signed_documents
