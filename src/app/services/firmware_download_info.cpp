/*
 * Fetches the server's firmware documents one slot after another, checks each by checksum and
 * model name, and keeps the accepted ones in a cache held by the application context, which the
 * static getters and force-flag setters then read and change. download starts the chain at slot 0,
 * and each HTTP reply, good or bad, moves on to the next slot. The chain ends when the catalogue
 * has no document for a slot; if no document was reached, the support page is probed first. An
 * instance holds one document's versions and tells whether a device's reported versions are older.
 */
#include "services/firmware_download_info.h"

#include "app_context.h"
#include "core/logger.h"
#include "model/state/model_catalogue.h"
#include "model/utils/firmware_version.h"
#include "platform/http_client.h"
#include "services/app_config.h"
#include "services/server_document.h"

#include <QRegularExpression>

#include <array>

using namespace std::chrono_literals;

namespace {
// The catalogue row of the document a set reads: a model with editions needs the edition; the
// others have one document whatever edition is asked for.
const ModelEditionInfo* documentRow(Model model, std::optional<Region> region) {
    // A model without editions always reads its common row, so any region, or none, gives the same
    // slot.
    if (!hasEditions(model)) return findModelEdition(model, Region::common);
    // A model with editions but no region has no document.
    return region ? findModelEdition(model, *region) : nullptr;
}

// Each character counts with the low byte of its UTF-16 code unit, as the server computes it.
QByteArray lowBytes(const QString& text) {
    // One byte per UTF-16 unit, so the reserve is exact; a character above 0xFF keeps only its low
    // byte, e.g. U+0141 becomes 0x41.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) bytes.append(static_cast<char>(c.unicode() & 0xFF));
    return bytes;
}

QString orPlaceholder(const UpdateTarget& target, const QString& placeholder) {
    // An empty version becomes the placeholder, so the joined text always has every field.
    return target.version.isEmpty() ? placeholder : target.version;
}

// The server offers something newer for this component: forced, or both versions known and the
// current one smaller. A version that is not a number of its kind never counts as older or newer.
bool isNewer(const UpdateTarget& server, const QString& current, TargetType target) {
    // A forced target counts as newer even when both versions are equal or empty.
    if (server.forceUpdate) return true;
    if (server.version.isEmpty() || current.isEmpty()) return false;
    // Both texts must parse in the component's own format; otherwise the comparison is logged and
    // answers false instead of guessing.
    if (!firmwareVersionValue(target, server.version) || !firmwareVersionValue(target, current)) {
        logger().warning(
            QStringLiteral("Firmware version not comparable for %1: server \"%2\", device \"%3\"")
                .arg(enumText(target), server.version, current));
        return false;
    }
    return isNewerFirmwareVersion(target, server.version, current);
}
}  // namespace

struct FirmwareDownloadInfo::Cache {
    // One optional per firmware slot, indexed by the catalogue's firmwareSlot; empty until a valid
    // document arrives for that slot, and reset when a later run gets an invalid one.
    std::array<std::optional<FirmwareDownloadInfo>, firmwareDocumentCount()> entries;
    // isDownloaded is set once a run reaches its end; isInternetAvailable is cleared at each run's
    // start and set by any answered document or a reachable support page.
    bool isDownloaded = false;
    bool isInternetAvailable = false;
};

FirmwareDownloadInfo::Cache& FirmwareDownloadInfo::cache() {
    return AppContext::current().single<Cache>();
}

std::optional<FirmwareDownloadInfo> FirmwareDownloadInfo::fromJson(const nlohmann::ordered_json& map) {
    // A non-object, or any value that is not a string, even under an unknown key, rejects the
    // whole document.
    if (!map.is_object()) return std::nullopt;
    for (const auto& [key, value] : map.items())
        if (!value.is_string()) return std::nullopt;
    auto text = [&](const char* key) { return ServerDocument::textAt(map, key); };
    FirmwareDownloadInfo info;
    info.model = text("model");
    info.txnxp = {text("txnxp")};
    info.txskyworks = {text("txskyworks")};
    info.txdsp = {text("txdsp")};
    info.txhdmi = {text("txhdmi")};
    info.txbluetooth = {text("txbluetooth")};
    info.rxmcu = {text("rxmcu")};
    info.rxskyworks = {text("rxskyworks")};
    info.rxintelligo = {text("rxintelligo")};
    info.firmware = text("firmware");
    info.checksum = text("checksum");
    return info;
}

QString FirmwareDownloadInfo::expectedChecksum() const {
    // The order of concatenation differs from the declaration order (txdsp before txskyworks,
    // rxintelligo before rxskyworks); reordering it changes every digest, and no document would
    // match again.
    const QString signedText = model + txnxp.version + txdsp.version + txskyworks.version + txhdmi.version +
                               txbluetooth.version + rxmcu.version + rxintelligo.version +
                               rxskyworks.version + firmware;
    // The digest covers the fixed prefix followed by the low bytes; the check below compares it as
    // exact text, so a difference in letter case counts as a mismatch.
    return ServerDocument::md5Hex(ServerDocument::checksumPrefix() + lowBytes(signedText));
}

bool FirmwareDownloadInfo::isDataValid(Model forModel, Region region) const {
    if (expectedChecksum() != checksum) {
        // The computed digest stays out of the log: it would help forge documents.
        logger().info(
            QStringLiteral("Firmware version information checksum mismatch: model \"%1\"").arg(model));
        return false;
    }
    // The document must name the model and edition whose slot it came in.
    const ModelEditionInfo* row = documentRow(forModel, region);
    // Both checks are needed: a checksum alone would accept a correct document served for another
    // model or edition.
    return row != nullptr && model == QLatin1String(row->resourceName);
}

QString FirmwareDownloadInfo::transmitterVersion() const {
    // E.g. txnxp "512" with every other field empty gives "512-xxx-xxx-xxxxxxxx-xxx".
    const QString xxx = QStringLiteral("xxx");
    return QStringList{orPlaceholder(txnxp, xxx), orPlaceholder(txdsp, xxx), orPlaceholder(txskyworks, xxx),
                       orPlaceholder(txhdmi, QStringLiteral("xxxxxxxx")), orPlaceholder(txbluetooth, xxx)}
        .join(QLatin1Char('-'));
}

QString FirmwareDownloadInfo::neckspeakerVersion() const {
    // E.g. all three empty gives "xxx-xxxxxxxx-xxx".
    const QString xxx = QStringLiteral("xxx");
    return QStringList{orPlaceholder(rxmcu, xxx), orPlaceholder(rxintelligo, QStringLiteral("xxxxxxxx")),
                       orPlaceholder(rxskyworks, xxx)}
        .join(QLatin1Char('-'));
}

bool FirmwareDownloadInfo::isTransmitterNewFirmwareAvailable(const TransmitterVersions& current) const {
    // The controller counts only when the device's own controller version passes
    // isValidNxpVersion; a refused controller still lets the other components report an update.
    if (isNewer(txnxp, current.txnxp, TargetType::txnxp) && isValidNxpVersion(current.txnxp)) return true;
    return isNewer(txskyworks, current.txskyworks, TargetType::txskyworks) ||
           isNewer(txdsp, current.txdsp, TargetType::txdsp) ||
           isNewer(txhdmi, current.txhdmi, TargetType::txhdmi) ||
           isNewer(txbluetooth, current.txbluetooth, TargetType::txbluetooth);
}

bool FirmwareDownloadInfo::isNeckspeakerNewFirmwareAvailable(const NeckspeakerVersions& current) const {
    // One newer component is enough; evaluation stops there, so later components are neither
    // compared nor logged.
    return isNewer(rxmcu, current.rxmcu, TargetType::rxmcu) ||
           isNewer(rxskyworks, current.rxskyworks, TargetType::rxskyworks) ||
           isNewer(rxintelligo, current.rxintelligo, TargetType::rxintelligo);
}

bool FirmwareDownloadInfo::isValidNxpVersion(const QString& version) {
    // Controllers on the 0xx, 1xx, 3xx and 4xx lines cannot take an update from this application.
    static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
    // E.g. "512" passes, "312" fails on its first digit, and "5120" and "" fail the match, which
    // runs first so front() is never reached for an empty text.
    return threeDigits.match(version).hasMatch() && !QStringLiteral("0134").contains(version.front());
}

const UpdateTarget& FirmwareDownloadInfo::target(TargetType target) const {
    switch (target) {
        case TargetType::txnxp:
            return txnxp;
        case TargetType::txskyworks:
            return txskyworks;
        case TargetType::rxmcu:
            return rxmcu;
        case TargetType::rxskyworks:
            return rxskyworks;
        case TargetType::rxintelligo:
            return rxintelligo;
        case TargetType::txdsp:
            return txdsp;
        case TargetType::txhdmi:
            return txhdmi;
        case TargetType::txbluetooth:
            return txbluetooth;
    }
    // Reached only for a value outside the enumerators; it falls back to the txnxp target.
    return txnxp;
}

FirmwareDownloadInfo FirmwareDownloadInfo::withForceUpdate(TargetType which, bool force) const {
    // Only the copy changes, so setUpdateForceFlag replaces a cached entry whole.
    FirmwareDownloadInfo copy = *this;
    const UpdateTarget changed = target(which).copyWith(force);
    switch (which) {
        case TargetType::txnxp:
            copy.txnxp = changed;
            break;
        case TargetType::txskyworks:
            copy.txskyworks = changed;
            break;
        case TargetType::rxmcu:
            copy.rxmcu = changed;
            break;
        case TargetType::rxskyworks:
            copy.rxskyworks = changed;
            break;
        case TargetType::rxintelligo:
            copy.rxintelligo = changed;
            break;
        case TargetType::txdsp:
            copy.txdsp = changed;
            break;
        case TargetType::txhdmi:
            copy.txhdmi = changed;
            break;
        case TargetType::txbluetooth:
            copy.txbluetooth = changed;
            break;
    }
    return copy;
}

QString FirmwareDownloadInfo::toString() const {
    // Model and checksum are left out of the log text.
    return QStringLiteral("TX NXP Version: ") + txnxp.version + QStringLiteral("\nTX SkyWorks Version: ") +
           txskyworks.version + QStringLiteral("\nTX DSP Version: ") + txdsp.version +
           QStringLiteral("\nTX HDMI Version: ") + txhdmi.version +
           QStringLiteral("\nTX Bluetooth Version: ") + txbluetooth.version +
           QStringLiteral("\nRX MCU Version: ") + rxmcu.version + QStringLiteral("\nRX SkyWorks Version: ") +
           rxskyworks.version + QStringLiteral("\nRX Intelligo Version: ") + rxintelligo.version +
           QStringLiteral("\nDownload URL: ") + firmware;
}

std::optional<std::size_t> FirmwareDownloadInfo::slotFor(Model model, std::optional<Region> region) {
    const ModelEditionInfo* row = documentRow(model, region);
    if (row == nullptr) return std::nullopt;
    // The slot indexes Cache::entries directly, so a catalogue firmwareSlot must stay below
    // firmwareDocumentCount().
    return static_cast<std::size_t>(row->firmwareSlot);
}

std::optional<FirmwareDownloadInfo> FirmwareDownloadInfo::getFirmwareDownloadInfoForModel(
    Model model, std::optional<Region> region) {
    const auto slot = slotFor(model, region);
    // A copy of the cached entry; none when the model has no document or its slot holds nothing
    // yet.
    return slot ? cache().entries[*slot] : std::nullopt;
}

bool FirmwareDownloadInfo::getUpdateForceFlag(Model model, std::optional<Region> region, TargetType target) {
    const auto info = isNeckspeakerTarget(target)
                          ? getFirmwareDownloadInfoForModel(Model::xvq50, std::nullopt)
                          : getFirmwareDownloadInfoForModel(model, region);
    // No cached document means no force flag.
    return info && info->target(target).forceUpdate;
}

void FirmwareDownloadInfo::setUpdateForceFlag(Model model, std::optional<Region> region, TargetType target,
                                              bool force) {
    const auto slot = slotFor(model, region);
    // Unlike getUpdateForceFlag, this writes the slot of the given model and edition for every
    // target, neck-speaker ones included.
    if (!slot) return;
    auto& entry = cache().entries[*slot];
    // The flag lives only in the cache; the next accepted download for that slot replaces it.
    if (entry) entry = entry->withForceUpdate(target, force);
}

bool FirmwareDownloadInfo::isDownloaded() {
    return cache().isDownloaded;
}

bool FirmwareDownloadInfo::isInternetAvailable() {
    return cache().isInternetAvailable;
}

void FirmwareDownloadInfo::download(bool force, std::function<void()> done) {
    Cache& state = cache();
    // A finished run is reused unless forced, and done is called at once, synchronously.
    if (state.isDownloaded && !force) {
        if (done) done();
        return;
    }
    // Cleared first, so a run that reaches nothing reports no internet instead of the previous
    // run's result.
    state.isInternetAvailable = false;
    downloadFirmwareInfo(0, std::move(done));
}

void FirmwareDownloadInfo::downloadFirmwareInfo(std::size_t slot, std::function<void()> done) {
    // Slots run from 0 upward; the first slot without a catalogue document ends the chain.
    const ModelEditionInfo* document = modelEditionOfFirmwareSlot(static_cast<int>(slot));
    if (document == nullptr) {
        // Any answered document already proves the connection; only when none did is the support
        // page probed.
        if (cache().isInternetAvailable) return finishRun(done);
        return checkInternetConnection(std::move(done));
    }
    const QUrl url(AppConfig::firmwareDownloadInfoUrl(document->model, document->region));
    // The reply handler starts the next slot's request, so requests run one at a time in slot
    // order.
    AppContext::current().service<HttpClient>().get(
        url, ServerDocument::kRequestTimeout,
        [slot, url, document, done = std::move(done)](const HttpResponse& response) mutable {
            if (response.status != 200) {
                logger().info(QStringLiteral("Firmware version information not fetched from %1: %2")
                                  .arg(url.toString(), response.answered() ? QString::number(response.status)
                                                                           : response.error));
                // A failed fetch leaves the slot's earlier entry in the cache and does not count
                // as internet.
                return downloadFirmwareInfo(slot + 1, std::move(done));
            }
            const auto text = response.text();
            const auto json = text ? ServerDocument::parseObject(text->toUtf8()) : std::nullopt;
            const auto info = json ? fromJson(*json) : std::nullopt;
            if (!info) {
                logger().warning(QStringLiteral("Firmware version information does not decode: ") +
                                 url.toString());
                return downloadFirmwareInfo(slot + 1, std::move(done));
            }
            Cache& state = cache();
            // Validity is judged against the model and edition of the requested address, not
            // against what the document claims.
            if (info->isDataValid(document->model, document->region)) {
                FirmwareDownloadInfo accepted = *info;
                if (!accepted.firmware.isEmpty() && !ServerDocument::isWebAddress(accepted.firmware)) {
                    // Only a web address may lead to a firmware image; anything else is dropped.
                    logger().warning(QStringLiteral("Firmware image address refused for model \"%1\"")
                                         .arg(accepted.model));
                    accepted.firmware.clear();
                }
                logger().debug(accepted.toString());
                state.entries[slot] = std::move(accepted);
            } else {
                // An invalid document clears the slot, yet the server answered, so the internet
                // flag is still set below.
                state.entries[slot].reset();
            }
            state.isInternetAvailable = true;
            downloadFirmwareInfo(slot + 1, std::move(done));
        });
}

void FirmwareDownloadInfo::checkInternetConnection(std::function<void()> done) {
    AppContext::current().service<HttpClient>().head(QUrl(AppConfig::softwareSupportPageUrl()),
                                                     ServerDocument::kRequestTimeout,
                                                     [done = std::move(done)](const HttpResponse& response) {
                                                         // Only a 200 counts; the run ends whatever the
                                                         // reply.
                                                         if (response.status == 200)
                                                             cache().isInternetAvailable = true;
                                                         finishRun(done);
                                                     });
}

void FirmwareDownloadInfo::finishRun(const std::function<void()>& done) {
    // Set even when nothing was fetched, so a later unforced download returns at once.
    cache().isDownloaded = true;
    if (done) done();
}
