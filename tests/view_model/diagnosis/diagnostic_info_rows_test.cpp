/*
 * Tests the diagnostic information rows: the version text built from a set's model and chip
 * versions, the debug text that adds the set's dump, the published firmware rows read from
 * downloaded server documents, the six-digit lamp colour, and the force switches that write update
 * flags into those documents. readySet builds a connected set with fixed versions, so each
 * expected string can be traced field by field. PublishedBench serves canned documents to the fake
 * HTTP layer, runs the download and answers every request inside its constructor. The published
 * rows and the force flags are read only after such a bench exists, and a missing document shows
 * as "(no data)" or keeps its switch off.
 */
#include "view_model/diagnosis/diagnostic_info_rows.h"

#include "app_context.h"
#include "canned_server_bench.h"
#include "localization/app_localizations.h"
#include "model/state/model_catalogue.h"
#include "model/state/tavrion_model.h"
#include "services/firmware_download_info.h"
#include "signed_firmware_documents.h"

#include <gtest/gtest.h>

using namespace signed_documents;

namespace {

// Platform name and version text that the rows show as "OS" and "OS Version".
const RunningSystem kSystem{QStringLiteral("windows"), QStringLiteral("Windows 11 (10.0.22631)")};
// Shown as the "App Version" row in every case.
const QString kApp = QStringLiteral("1.0.2(15)");

// A ready set with the versions every chip reports.
TavrionModel readySet(Model model, Region region, bool first, bool second) {
    // The versions show up in fixed orders: transmitter nxp 215, dsp 310 and skyworks 120 give
    // "TX-215-310-120" for XV-Q20, and XV-Q50 adds hdmi 20240101 and bluetooth 105 to give
    // "TX-215-310-120-20240101-105". Receiver mcu 230, intelligo 20240202 and skyworks 140 give
    // "RX-230-20240202-140".
    return TavrionModel({.uuid = QStringLiteral("SET"),
                         .model = model,
                         .region = region,
                         .firstNeckspeakerConnected = first,
                         .secondNeckspeakerConnected = second,
                         .transmitterConnectionState = ZebConnectionState::ready,
                         .txNxpVersion = QStringLiteral("215"),
                         .txSkyworksVersion = QStringLiteral("120"),
                         .txDspVersion = QStringLiteral("310"),
                         .txHdmiVersion = QStringLiteral("20240101"),
                         .txBluetoothVersion = QStringLiteral("105"),
                         .rxMcuVersion = QStringLiteral("230"),
                         .rxSkyworksVersion = QStringLiteral("140"),
                         .rxIntelligoVersion = QStringLiteral("20240202"),
                         .rx2ndMcuVersion = QStringLiteral("231"),
                         .rx2ndSkyworksVersion = QStringLiteral("141"),
                         .rx2ndIntelligoVersion = QStringLiteral("20240203"),
                         .txBluetoothAddress = QStringLiteral("00:11:22:33:44:55")});
}

// The server documents of every model and edition downloaded, or only those given.
struct PublishedBench : CannedServerBench {
    // Serving comes first and answering comes last, so the download has finished before the
    // constructor returns and a test reads stored documents.
    explicit PublishedBench(const std::vector<std::pair<QString, QByteArray>>& documents) {
        // Each path gets its canned body; a path left out never gets a document, which is how
        // tests simulate a missing edition.
        for (const auto& [path, body] : documents) http->serve(path, body);
        FirmwareDownloadInfo::download(true);
        // Releases the queued replies so the download can store what was served.
        http->answerAll();
    }
    // The five documents: XV-Q50, XV-Q20, XV-Q20S and the Morvith and Cindral editions of XV-Q20S.
    static std::vector<std::pair<QString, QByteArray>> all() {
        return {{kQ50Path, kQ50}, {kQ20Path, kQ20}, {kQ20sPath, kQ20s}, {kQ20sMvPath, kQ20sMv}, {kQ20sCnPath, kQ20sCn}};
    }
};

// Joins label and value with '|' so a whole row list compares as one QStringList; an empty
// separator row becomes "|".
QStringList texts(const QList<DiagnosticInfoRow>& rows) {
    QStringList out;
    for (const auto& row : rows) out << row.label + QLatin1Char('|') + row.value;
    return out;
}

}  // namespace

// Each row prints as "label : value" on its own line, and an empty row adds a blank line. So the
// expected text has three app and OS lines, a blank line, five set lines and a closing blank line.
TEST(DiagnosticInfoRows, VersionTextHoldsEveryRowOfEachModel) {
    struct Case {
        const char* label;
        TavrionModel set;
        const char* text;
    };
    // The versions stay set but the transmitter is disconnected, so the transmitter line and both
    // neck speaker lines read "Not Connected".
    TavrionModel unplugged = readySet(Model::xvq50, Region::common, false, false)
                                 .copyWith({.transmitterConnectionState = ZebConnectionState::disconnected});
    // The Cindral region turns XV-Q20S into "XV-Q20S-CN". An unconnected neck speaker shows "Not
    // Connected" instead of its versions.
    const Case cases[] = {
        {"xvq20: its address line stays in the text", readySet(Model::xvq20, Region::common, true, false),
         "App Version : 1.0.2(15)\nOS : windows\nOS Version : Windows 11 (10.0.22631)\n\n"
         "Model Number : XV-Q20\nBluetooth Address : 00:11:22:33:44:55\nTransmitter : TX-215-310-120\n"
         "Wireless neck speaker 1 : RX-230-20240202-140\nWireless neck speaker 2 : Not Connected\n\n"},
        {"xvq50 with both neck speakers", readySet(Model::xvq50, Region::common, true, true),
         "App Version : 1.0.2(15)\nOS : windows\nOS Version : Windows 11 (10.0.22631)\n\n"
         "Model Number : XV-Q50\nBluetooth Address : 00:11:22:33:44:55\n"
         "Transmitter : TX-215-310-120-20240101-105\nWireless neck speaker 1 : RX-230-20240202-140\n"
         "Wireless neck speaker 2 : RX-231-20240203-141\n\n"},
        {"xvq50 whose second neck speaker is missing", readySet(Model::xvq50, Region::common, true, false),
         "App Version : 1.0.2(15)\nOS : windows\nOS Version : Windows 11 (10.0.22631)\n\n"
         "Model Number : XV-Q50\nBluetooth Address : 00:11:22:33:44:55\n"
         "Transmitter : TX-215-310-120-20240101-105\nWireless neck speaker 1 : RX-230-20240202-140\n"
         "Wireless neck speaker 2 : Not Connected\n\n"},
        {"a Cindral set", readySet(Model::xvq20s, Region::cindral, false, false),
         "App Version : 1.0.2(15)\nOS : windows\nOS Version : Windows 11 (10.0.22631)\n\n"
         "Model Number : XV-Q20S-CN\nBluetooth Address : 00:11:22:33:44:55\nTransmitter : TX-215-310-120\n"
         "Wireless neck speaker 1 : Not Connected\nWireless neck speaker 2 : Not Connected\n\n"},
        {"a transmitter that is gone", unplugged,
         "App Version : 1.0.2(15)\nOS : windows\nOS Version : Windows 11 (10.0.22631)\n\n"
         "Model Number : XV-Q50\nBluetooth Address : 00:11:22:33:44:55\nTransmitter : Not Connected\n"
         "Wireless neck speaker 1 : Not Connected\nWireless neck speaker 2 : Not Connected\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto rows = diagnosticInfoRows(c.set, kApp, kSystem);
        EXPECT_EQ(diagnosticVersionText(rows), QString::fromUtf8(c.text));
        // Only the address row carries the flag the page hides it by.
        int flagged = 0;
        // The address row must be the only flagged row, whatever the model or connection state.
        for (const auto& row : rows) flagged += row.bluetoothAddress ? 1 : 0;
        EXPECT_EQ(flagged, 1);
        // The debug text is the version text followed by "\n\\", the set's toString and a final
        // newline.
        const QString debug = diagnosticDebugText(diagnosticVersionText(rows), c.set);
        EXPECT_EQ(debug, QString::fromUtf8(c.text) + QStringLiteral("\n\\") + c.set.toString() + QStringLiteral("\n"));
    }
}

// With the Japanese locale, the labels are translated, but the values, "OS Version" and "Not
// Connected" stay as they are, and the separator rows stay "|".
TEST(DiagnosticInfoRows, JapaneseLabelsKeepTheValuesAndNotConnected) {
    AppContext context;
    // Stops the test early instead of comparing Japanese expectations against another locale.
    ASSERT_TRUE(AppLocalizations::setActiveLocale(QLocale(QStringLiteral("ja"))));
    const auto rows = diagnosticInfoRows(readySet(Model::xvq50, Region::common, false, false), kApp, kSystem);
    EXPECT_EQ(texts(rows), (QStringList{"アプリバージョン|1.0.2(15)", "OS|windows", "OS Version|Windows 11 (10.0.22631)", "|",
                                        "品番|XV-Q50", "Bluetoothアドレス|00:11:22:33:44:55",
                                        "送信機|TX-215-310-120-20240101-105", "ワイヤレスネックスピーカー1|Not Connected",
                                        "ワイヤレスネックスピーカー2|Not Connected", "|"}));
}

// A heading row is followed by a transmitter row and a neck speaker row. The edition picks the
// transmitter document, while all three XV-Q20S editions share one neck speaker row with
// 221-20240606-131. Without documents, both values read "(no data)".
TEST(DiagnosticInfoRows, PublishedRowsFollowTheModelAndEdition) {
    struct Case {
        Model model;
        Region region;
        QStringList downloaded;
        QStringList none;
    };
    const Case cases[] = {
        {Model::xvq50, Region::common, {"XV-Q50 送信機|215-310-120-20240101-105", "XV-Q50 ネックスピーカー|230-20240202-140"},
         {"XV-Q50 送信機|(no data)", "XV-Q50 ネックスピーカー|(no data)"}},
        {Model::xvq20, Region::common, {"XV-Q20 送信機|210-300-111-xxxxxxxx-101", "XV-Q20 ネックスピーカー|220-20230303-130"},
         {"XV-Q20 送信機|(no data)", "XV-Q20 ネックスピーカー|(no data)"}},
        {Model::xvq20s, Region::common, {"XV-Q20S 送信機|520-301-121-20240505-102", "XV-QS0S ネックスピーカー|221-20240606-131"},
         {"XV-Q20S 送信機|(no data)", "XV-QS0S ネックスピーカー|(no data)"}},
        {Model::xvq20s, Region::morvith,
         {"XV-Q20SMV 送信機|521-302-122-20240707-103", "XV-QS0S ネックスピーカー|221-20240606-131"},
         {"XV-Q20SMV 送信機|(no data)", "XV-QS0S ネックスピーカー|(no data)"}},
        {Model::xvq20s, Region::cindral,
         {"XV-Q20SCN 送信機|522-303-123-20240909-104", "XV-QS0S ネックスピーカー|221-20240606-131"},
         {"XV-Q20SCN 送信機|(no data)", "XV-QS0S ネックスピーカー|(no data)"}},
    };
    // Each pass builds its own bench, first serving nothing and then serving all five documents.
    for (const bool downloaded : {false, true}) {
        PublishedBench bench(downloaded ? PublishedBench::all() : std::vector<std::pair<QString, QByteArray>>{});
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << enumText(c.model).toStdString() << " " << enumText(c.region).toStdString()
                                            << (downloaded ? " downloaded" : " not downloaded"));
            EXPECT_EQ(texts(publishedFirmwareRows(c.model, c.region)),
                      QStringList{"公開ファームウェアバージョン|"} + (downloaded ? c.downloaded : c.none));
        }
    }
}

// The alpha byte is dropped and the digits are upper case: 0x80FFFFFF gives "FFFFFF", and RGB 171,
// 205, 239 gives "ABCDEF".
TEST(DiagnosticInfoRows, LampColourAsSixUpperCaseDigitsWithoutAlpha) {
    EXPECT_EQ(colorToHex6(ArgbColor(0xFF0A1BFFu)), "0A1BFF");
    EXPECT_EQ(colorToHex6(ArgbColor(0x00000000u)), "000000");
    EXPECT_EQ(colorToHex6(ArgbColor(0x80FFFFFFu)), "FFFFFF");
    EXPECT_EQ(colorToHex6(ArgbColor::fromRgb(171, 205, 239)), "ABCDEF");
}

// XV-Q20 and XV-Q20S have three transmitter switches and XV-Q50 has five, with HDMI and Bluetooth
// last. Each XV-Q50 switch toggles only the XV-Q50 flag, and the firmware update reads that same
// flag.
TEST(DiagnosticForceSwitches, TransmitterSwitchesFollowTheModelAndWriteOnlyItsDocument) {
    EXPECT_EQ(transmitterForceSwitches(Model::xvq20).size(), 3);
    EXPECT_EQ(transmitterForceSwitches(Model::xvq20s).size(), 3);
    const auto q50 = transmitterForceSwitches(Model::xvq50);
    ASSERT_EQ(q50.size(), 5);
    EXPECT_EQ(q50[3].target, TargetType::txhdmi);
    EXPECT_EQ(q50[4].target, TargetType::txbluetooth);
    EXPECT_EQ(neckspeakerForceSwitches().size(), 3);

    PublishedBench bench(PublishedBench::all());
    for (const ForceSwitch& force : q50) {
        SCOPED_TRACE(force.title);
        EXPECT_FALSE(forceFlagOf(Model::xvq50, Region::common, force.target));
        setForceFlag(Model::xvq50, Region::common, force.target, true);
        EXPECT_TRUE(forceFlagOf(Model::xvq50, Region::common, force.target));
        EXPECT_TRUE(FirmwareDownloadInfo::getUpdateForceFlag(Model::xvq50, Region::common, force.target))
            << "the firmware update reads the same flag";
        // Every catalogue row of another model must stay off for this target.
        for (const ModelEditionInfo& other : kModelCatalogue) {
            if (other.model != Model::xvq50) {
                EXPECT_FALSE(forceFlagOf(other.model, other.region, force.target));
            }
        }
        // Turned back off so the next switch starts from a clear document.
        setForceFlag(Model::xvq50, Region::common, force.target, false);
        EXPECT_FALSE(forceFlagOf(Model::xvq50, Region::common, force.target));
    }
}

// A neck speaker flag set through a Cindral XV-Q20S reads as on for every catalogue row, but only
// for the target that was set: rxmcu stays off.
TEST(DiagnosticForceSwitches, ANeckSpeakerSwitchTurnedOnForACindralSetIsOnForEveryModel) {
    PublishedBench bench(PublishedBench::all());
    setForceFlag(Model::xvq20s, Region::cindral, TargetType::rxintelligo, true);
    for (const ModelEditionInfo& row : kModelCatalogue) {
        SCOPED_TRACE(row.code);
        EXPECT_TRUE(forceFlagOf(row.model, row.region, TargetType::rxintelligo));
        EXPECT_FALSE(forceFlagOf(row.model, row.region, TargetType::rxmcu));
    }
    EXPECT_TRUE(FirmwareDownloadInfo::getUpdateForceFlag(Model::xvq20, Region::common, TargetType::rxintelligo));
}

// Only the XV-Q50 document is served, so the transmitter flag for XV-Q20 has nowhere to go and
// reads off.
TEST(DiagnosticForceSwitches, WithoutItsDocumentASwitchStaysOff) {
    PublishedBench bench({{kQ50Path, kQ50}});
    setForceFlag(Model::xvq20, Region::common, TargetType::txnxp, true);
    EXPECT_FALSE(forceFlagOf(Model::xvq20, Region::common, TargetType::txnxp));
    // A neck-speaker flag still reaches the document that is there.
    setForceFlag(Model::xvq20, Region::common, TargetType::rxmcu, true);
    // XV-Q20 still reads off for rxmcu, because it has no document of its own to read from.
    EXPECT_FALSE(forceFlagOf(Model::xvq20, Region::common, TargetType::rxmcu));
    EXPECT_TRUE(forceFlagOf(Model::xvq50, Region::common, TargetType::rxmcu));
}
