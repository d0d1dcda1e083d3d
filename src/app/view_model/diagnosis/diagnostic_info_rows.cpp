/*
 * Builds what the developer page shows of a set and of the published firmware: info rows,
 * clipboard texts, published rows, a lamp colour's hex and the force-update switches.
 * diagnosticInfoRows gathers app, system and set values into rows. diagnosticVersionText flattens
 * any row list into lines, and diagnosticDebugText appends the set's record to that text.
 * Published rows and force flags both read the cached firmware documents through
 * FirmwareDownloadInfo, keyed by model and region. hasHdmiAndBluetoothChips shapes both the
 * transmitter text and the switch list.
 */
#include "view_model/diagnosis/diagnostic_info_rows.h"

#include "core/bilingual_text.h"
#include "model/state/model_catalogue.h"
#include "model/state/tavrion_model.h"
#include "services/firmware_download_info.h"

#include <QSysInfo>

#include <optional>

namespace {

constexpr BilingualText kAppVersion{"App Version", "アプリバージョン"};
constexpr BilingualText kModelNumber{"Model Number", "品番"};
constexpr BilingualText kBluetoothAddress{"Bluetooth Address", "Bluetoothアドレス"};
constexpr BilingualText kTransmitter{"Transmitter", "送信機"};
constexpr BilingualText kNeckspeaker1{"Wireless neck speaker 1", "ワイヤレスネックスピーカー1"};
constexpr BilingualText kNeckspeaker2{"Wireless neck speaker 2", "ワイヤレスネックスピーカー2"};
// The same in both languages.
const QString kNotConnected = QStringLiteral("Not Connected");
const QString kNoData = QStringLiteral("(no data)");
const char* const kPublishedTitle = "公開ファームウェアバージョン";

// One published row: shown for the sets of `model` (of `region` when given), read from the document
// of `sourceModel` and `sourceRegion`.
struct PublishedRow {
    Model model;
    std::optional<Region> region;
    const char* label;
    Model sourceModel;
    Region sourceRegion;
    bool neckspeaker;
};

// A row applies to its model and, when it names a region, only to that region. An XV-Q20S of
// region morvith gets the morvith transmitter row plus the region-free neck speaker row. A common
// XV-Q20S gets the common row plus that same neck speaker row.
const PublishedRow kPublishedRows[] = {
    {Model::xvq50, std::nullopt, "XV-Q50 送信機", Model::xvq50, Region::common, false},
    {Model::xvq50, std::nullopt, "XV-Q50 ネックスピーカー", Model::xvq50, Region::common, true},
    {Model::xvq20s, Region::morvith, "XV-Q20SMV 送信機", Model::xvq20s, Region::morvith, false},
    {Model::xvq20s, Region::cindral, "XV-Q20SCN 送信機", Model::xvq20s, Region::cindral, false},
    {Model::xvq20s, Region::common, "XV-Q20S 送信機", Model::xvq20s, Region::common, false},
    {Model::xvq20s, std::nullopt, "XV-QS0S ネックスピーカー", Model::xvq20s, Region::common, true},
    {Model::xvq20, std::nullopt, "XV-Q20 送信機", Model::xvq20, Region::common, false},
    {Model::xvq20, std::nullopt, "XV-Q20 ネックスピーカー", Model::xvq20, Region::common, true},
};

QString transmitterText(const TavrionModel& set) {
    // A disconnected transmitter shows only the fixed text, and its version fields are not read.
    if (set.transmitterConnectionState() == ZebConnectionState::disconnected) return kNotConnected;
    // With versions a, b and c this gives "TX-a-b-c", and with HDMI d and Bluetooth e the text
    // grows to "TX-a-b-c-d-e".
    QString text = QStringLiteral("TX-%1-%2-%3").arg(set.txNxpVersion(), set.txDspVersion(), set.txSkyworksVersion());
    if (hasHdmiAndBluetoothChips(set.model()))
        text += QStringLiteral("-%1-%2").arg(set.txHdmiVersion(), set.txBluetoothVersion());
    return text;
}

QString neckspeakerText(bool connected, const QString& mcu, const QString& intelligo, const QString& skyworks) {
    if (!connected) return kNotConnected;
    return QStringLiteral("RX-%1-%2-%3").arg(mcu, intelligo, skyworks);
}

// The lamp colour's channel as a fraction, times 255, cut: for 8-bit channels the channel itself.
QString hexByte(int channel) {
    // The channel is padded to two base-16 digits with '0' and then upper-cased, so 10 gives "0A"
    // and 255 gives "FF".
    return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

RunningSystem RunningSystem::current() {
    // Read once: the product name comes from a file on some systems, and the page asks on every change.
    static const RunningSystem system = [] {
        // The kernel names the family; the product names differ between distributions and editions.
        const QString kernel = QSysInfo::kernelType();
        // A kernel type other than the two mapped below becomes the name unchanged.
        QString name = kernel;
        if (kernel == QLatin1String("winnt"))
            name = QStringLiteral("windows");
        else if (kernel == QLatin1String("darwin"))
            name = QStringLiteral("macos");
        // The version text is the product name followed by the kernel version in parentheses.
        return RunningSystem{name, QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion())};
    }();
    return system;
}

bool hasHdmiAndBluetoothChips(Model model) {
    // A model counts as having the chips exactly when its catalogue edition, looked up without a
    // region, uses the Q50 transmitter version request.
    return modelEdition(model).versionRequest == EnmCommand::getTransmitterVersionQ50Request;
}

QList<DiagnosticInfoRow> diagnosticInfoRows(const TavrionModel& set, const QString& appVersion,
                                            const RunningSystem& system) {
    // The order is fixed: three app and system rows, a blank separator, five set rows and a
    // closing blank. The address row carries the flag so the page can hide it while the copied
    // texts keep it.
    return {
        {kAppVersion.text(), appVersion},
        {QStringLiteral("OS"), system.name},
        {QStringLiteral("OS Version"), system.version},
        {},
        {kModelNumber.text(), QString::fromLatin1(modelEdition(set.model(), set.region()).code)},
        {kBluetoothAddress.text(), set.txBluetoothAddress(), true},
        {kTransmitter.text(), transmitterText(set)},
        {kNeckspeaker1.text(), neckspeakerText(set.firstNeckspeakerConnected(), set.rxMcuVersion(),
                                               set.rxIntelligoVersion(), set.rxSkyworksVersion())},
        {kNeckspeaker2.text(), neckspeakerText(set.secondNeckspeakerConnected(), set.rx2ndMcuVersion(),
                                               set.rx2ndIntelligoVersion(), set.rx2ndSkyworksVersion())},
        {},
    };
}

QString diagnosticVersionText(const QList<DiagnosticInfoRow>& rows) {
    QString text;
    for (const DiagnosticInfoRow& row : rows) {
        // A blank row adds only its newline, so separators survive in the copied text. Every row,
        // the last included, ends in '\n'.
        if (!row.label.isEmpty()) text += row.label + QStringLiteral(" : ") + row.value;
        text += QLatin1Char('\n');
    }
    return text;
}

QString diagnosticDebugText(const QString& versionText, const TavrionModel& set) {
    // When versionText comes from diagnosticVersionText it already ends in a newline. The "\n"
    // then leaves an empty line, and the backslash sits directly before the record.
    return versionText + QStringLiteral("\n\\") + set.toString() + QLatin1Char('\n');
}

QList<DiagnosticInfoRow> publishedFirmwareRows(Model model, Region region) {
    // The title row, with an empty value, comes first, so the list is never empty even when no
    // table row matches.
    QList<DiagnosticInfoRow> rows{{QString::fromUtf8(kPublishedTitle), QString()}};
    for (const PublishedRow& row : kPublishedRows) {
        if (row.model != model || (row.region && *row.region != region)) continue;
        // Each matching row looks up its own source document, and only a missing one leaves
        // kNoData.
        const auto info = FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(row.sourceModel, row.sourceRegion);
        QString value = kNoData;
        if (info) value = row.neckspeaker ? info->neckspeakerVersion() : info->transmitterVersion();
        rows.push_back({QString::fromUtf8(row.label), value});
    }
    return rows;
}

QString colorToHex6(const ArgbColor& color) {
    // Red 255, green 128 and blue 0 give "FF8000".
    return hexByte(color.red()) + hexByte(color.green()) + hexByte(color.blue());
}

QList<ForceSwitch> transmitterForceSwitches(Model model) {
    QList<ForceSwitch> switches{
        {"NXP", TargetType::txnxp}, {"DSP", TargetType::txdsp}, {"SkyWorks", TargetType::txskyworks}};
    if (hasHdmiAndBluetoothChips(model))
        switches += {{"HDMI", TargetType::txhdmi}, {"Bluetooth", TargetType::txbluetooth}};
    return switches;
}

QList<ForceSwitch> neckspeakerForceSwitches() {
    return {{"MCU", TargetType::rxmcu}, {"Intelligo", TargetType::rxintelligo}, {"SkyWorks", TargetType::rxskyworks}};
}

bool forceFlagOf(Model model, Region region, TargetType target) {
    const auto info = FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(model, region);
    // A missing document yields false before any target is looked up.
    return info && info->target(target).forceUpdate;
}

void setForceFlag(Model model, Region region, TargetType target, bool force) {
    if (!isNeckspeakerTarget(target)) {
        FirmwareDownloadInfo::setUpdateForceFlag(model, region, target, force);
        return;
    }
    // A neck-speaker flag is written for every catalogue pair of model and region, whatever set
    // was passed in.
    for (const ModelEditionInfo& row : kModelCatalogue)
        FirmwareDownloadInfo::setUpdateForceFlag(row.model, row.region, target, force);
}
