/*
 * Reads a firmware package into a FirmwareFile. parse checks the size cap, the header and the size
 * table, then slices the package into one block per non-empty slot. It hands each block to
 * parseImage, which verifies it and builds a FirmwareImage stored under its target type. The
 * checks throw PackageError, which parse turns into a result with no file, the log message and the
 * refusal shown to the user. read feeds parse from an open device and download from an HTTP
 * answer; the header and block checksums become validity flags but never refuse a package.
 */
#include "services/firmware/firmware_file.h"

#include "app_context.h"
#include "core/logger.h"
#include "model/utils/string_utils.h"
#include "platform/http_client.h"
#include "platform/scheduler.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QIODevice>
#include <QStringList>

#include <span>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::uint8_t kMagic = 0x50;
// Each image block starts with this many header bytes, and the image data follows them.
constexpr qint64 kBlockHeaderLength = 32;
// File version bytes from just past the known layouts up to below this value count as a later
// package format; from this value up they mean the file is not firmware.
constexpr int kFirstPrintable = 0x20;

// What the file version says about the package: the model it is for, how long its header is and
// which slotOrder its size table lists, in order.
struct FileLayout {
    Model model;
    Region region;
    // Bytes before the first image; the last of them is the header checksum.
    qint64 headerLength;
    // The slots in the order their sizes appear in the size table from byte 4, four bytes each,
    // which is also the order the images follow one another.
    std::span<const TargetType> slotOrder;
};

constexpr TargetType kSixSlots[] = {TargetType::txnxp,      TargetType::txskyworks,  TargetType::rxmcu,
                                    TargetType::rxskyworks, TargetType::rxintelligo, TargetType::txdsp};
constexpr TargetType kEightSlots[] = {TargetType::txnxp,      TargetType::txskyworks,  TargetType::rxmcu,
                                      TargetType::rxskyworks, TargetType::rxintelligo, TargetType::txdsp,
                                      TargetType::txhdmi,     TargetType::txbluetooth};

// Indexed by file version - 1.
constexpr FileLayout kFileLayouts[] = {
    {Model::xvq20, Region::common, 32, kSixSlots},   {Model::xvq50, Region::common, 64, kEightSlots},
    {Model::xvq20s, Region::common, 64, kSixSlots},  {Model::xvq20s, Region::morvith, 64, kSixSlots},
    {Model::xvq20s, Region::cindral, 64, kSixSlots},
};

// The header just parsed.
struct FirmwareFileHeader {
    // Points into kFileLayouts; parseFileHeader sets it whenever it returns instead of throwing.
    const FileLayout* layout = nullptr;
    // Set by any nonzero third byte.
    bool forced = false;
    int systemVersion = 0;
};

// A package that cannot be used; the message is the one the log shows, the refusal what the user is
// told. Most faults are in what a package holds, so damage is the default.
struct PackageError : std::runtime_error {
    // The message becomes the exception text, which parse turns back into a QString.
    explicit PackageError(const QString& message, FirmwareFileRefusal refusal = FirmwareFileRefusal::damaged)
        : std::runtime_error(message.toStdString()), refusal(refusal) {}
    FirmwareFileRefusal refusal;
};

std::uint8_t byteAt(const QByteArray& bytes, qint64 i) {
    // Cast to unsigned so that bytes of 0x80 and above count as 128-255 rather than as negative
    // values.
    return static_cast<std::uint8_t>(bytes.at(static_cast<qsizetype>(i)));
}

quint32 bigEndian32(const QByteArray& bytes, qint64 at) {
    quint32 value = 0;
    // Reads the most significant byte first: the bytes 00 00 01 02 give 258. Callers make sure the
    // four bytes exist.
    for (qint64 i = at; i < at + 4; ++i) value = (value << 8) | byteAt(bytes, i);
    return value;
}

// The low 8 bits of the sum of bytes [0, end).
std::uint8_t checksum(const QByteArray& bytes, qint64 begin, qint64 end) {
    unsigned sum = 0;
    for (qint64 i = begin; i < end; ++i) sum += byteAt(bytes, i);
    // Example: the bytes FF and 02 sum to 0x101, so the checksum is 01.
    return static_cast<std::uint8_t>(sum & 0xFF);
}

FirmwareFileHeader parseFileHeader(const QByteArray& bytes) {
    if (bytes.isEmpty() || byteAt(bytes, 0) != kMagic)
        throw PackageError(QStringLiteral("Invalid Magic!"), FirmwareFileRefusal::notFirmware);
    // A one-byte file reads version 0 and is refused as not firmware. The forced flag and the
    // system version below also default when their bytes are missing.
    const int version = bytes.size() > 1 ? byteAt(bytes, 1) : 0;
    if (version < 1 || version > static_cast<int>(std::size(kFileLayouts))) {
        // A later package format counts its versions on from ours; a text or archive that happens to
        // begin with the magic letter "P" has a printable character there.
        const bool laterFormat =
            version > static_cast<int>(std::size(kFileLayouts)) && version < kFirstPrintable;
        // Example: with five layouts, version 6 is refused as a later format, while version 0 or a
        // printable value is refused as not firmware.
        throw PackageError(
            QStringLiteral("Unknown File Version!"),
            laterFormat ? FirmwareFileRefusal::unknownFileVersion : FirmwareFileRefusal::notFirmware);
    }
    FirmwareFileHeader header;
    header.layout = &kFileLayouts[version - 1];
    header.forced = bytes.size() > 2 && byteAt(bytes, 2) != 0;
    header.systemVersion = bytes.size() > 3 ? byteAt(bytes, 3) : 0;
    return header;
}

QString shortDataMessage(bool downloaded, qint64 declared, qint64 present) {
    // A local file's message carries no sizes; a downloaded package's message gives the declared
    // and the present byte counts.
    if (!downloaded) return QStringLiteral("Data read error");
    return QStringLiteral("Data read error. %1, %2").arg(declared).arg(present);
}

// One image block, refused unless it is what its slot promises: its own type, a length the block
// holds, a padding the start command can carry and the digest of its meaningful bytes.
FirmwareImage parseImage(const QByteArray& block, TargetType slot) {
    const QString slotName = enumText(slot);
    if (block.size() < kBlockHeaderLength)
        throw PackageError(
            QStringLiteral("Image too short: %1 holds %2 bytes").arg(slotName).arg(block.size()));
    const int typeByte = byteAt(block, 0);
    // An unknown type byte is refused before the slot comparison.
    const auto type = enumFromIndex<TargetType>(typeByte);
    if (!type) throw PackageError(QStringLiteral("Unknown type: %1").arg(typeByte));
    // An image filed under one chip's slot but announced as another's would be compared as the one
    // chip and written into the other.
    if (*type != slot)
        throw PackageError(QStringLiteral("Type mismatch: the slot of %1 holds an image of %2")
                               .arg(slotName, enumText(*type)));

    QString version;
    if (*type == TargetType::rxintelligo || *type == TargetType::txhdmi) {
        // These two chips carry a 32-bit version in bytes 24-27, shown as eight upper-case hex
        // digits, so 0x0001A2FF becomes "0001A2FF". The other chips take bytes 1-3 as text.
        version = QStringLiteral("%1").arg(bigEndian32(block, 24), 8, 16, QLatin1Char('0')).toUpper();
    } else {
        // Invalid UTF-8 refuses the package instead of showing a garbled version.
        const auto decoded = StringUtils::strictUtf8(block.mid(1, 3));
        if (!decoded) throw PackageError(QStringLiteral("Invalid UTF-8 in the version of %1").arg(slotName));
        version = *decoded;
    }
    const qint64 length = bigEndian32(block, 4);
    const QByteArray data = block.mid(kBlockHeaderLength);
    // Example: a block of 32 + 100 bytes that declares 96 has 4 bytes of padding and passes when
    // kMaxPaddingLength is at least 4; declaring 120 is refused.
    if (length > data.size())
        throw PackageError(QStringLiteral("Invalid length: %1 declares %2 bytes and holds %3")
                               .arg(slotName)
                               .arg(length)
                               .arg(data.size()));
    if (data.size() - length > FirmwareFile::kMaxPaddingLength)
        throw PackageError(QStringLiteral("Invalid padding: %1 pads %2 bytes, at most %3")
                               .arg(slotName)
                               .arg(data.size() - length)
                               .arg(FirmwareFile::kMaxPaddingLength));
    const QByteArray md5 = block.mid(8, 16);
    // The digest covers only the declared length, not the padding; first(length) stays within the
    // data because length was just checked against its size.
    if (QCryptographicHash::hash(QByteArrayView(data).first(length), QCryptographicHash::Md5) != md5)
        throw PackageError(QStringLiteral("MD5 mismatch: %1").arg(slotName));
    // Compares the sum of bytes 0-30 with byte 31. A mismatch only marks the image; it does not
    // refuse it.
    const bool blockValid = checksum(block, 0, 31) == byteAt(block, 31);
    // The image keeps its data together with the padding.
    return FirmwareImage(*type, version, length, md5, data, blockValid);
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

FirmwareImage::FirmwareImage(TargetType type, QString version, qint64 length, QByteArray md5, QByteArray data,
                             bool headerValid)
    : type_(type),
      version_(std::move(version)),
      length_(length),
      md5_(std::move(md5)),
      data_(std::move(data)),
      headerValid_(headerValid) {}

QByteArray FirmwareImage::versionBytes() const {
    // For a hex version, these are its first three digits.
    return version_.toUtf8().left(3);
}

std::array<int, 3> FirmwareImage::getVersionArray() const {
    const QByteArray bytes = versionBytes();
    std::array<int, 3> out{};
    // A version shorter than three bytes leaves the remaining entries 0.
    for (qsizetype i = 0; i < 3 && i < bytes.size(); ++i)
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bytes[i]);
    return out;
}

QString FirmwareImage::toString() const {
    return QStringList{QStringLiteral("    Type: ") + enumText(type_),
                       QStringLiteral("    Version: ") + version_,
                       QStringLiteral("    Length: %1").arg(length_),
                       QStringLiteral("    PaddingLength: %1").arg(paddingLength()),
                       QStringLiteral("    md5: ") + QString::fromLatin1(md5_.toHex()),
                       QStringLiteral("    Header Valid: ") + flag(headerValid_)}
        .join(QLatin1Char('\n'));
}

FirmwareFileResult FirmwareFile::parse(const QByteArray& bytes, bool downloaded) {
    try {
        // Checked first, so an oversized input is refused before any other parsing.
        if (bytes.size() > kMaxPackageBytes)
            throw PackageError(QStringLiteral("Package too large: more than %1 bytes").arg(kMaxPackageBytes),
                               FirmwareFileRefusal::notFirmware);
        const FirmwareFileHeader header = parseFileHeader(bytes);
        const FileLayout& layout = *header.layout;
        // The size table starts at byte 4 with four bytes per slot, so six slots end it at 28 and
        // eight at 36.
        const qint64 sizeTableEnd = 4 + 4 * static_cast<qint64>(layout.slotOrder.size());
        if (bytes.size() < layout.headerLength || bytes.size() < sizeTableEnd)
            throw PackageError(shortDataMessage(downloaded, layout.headerLength, bytes.size()));

        std::shared_ptr<FirmwareFile> file(new FirmwareFile());
        file->model_ = layout.model;
        file->region_ = layout.region;
        file->forced_ = header.forced;
        file->systemVersion_ = header.systemVersion;
        // The header checksum is recorded, not enforced.
        file->headerValid_ =
            checksum(bytes, 0, layout.headerLength - 1) == byteAt(bytes, layout.headerLength - 1);

        // Images follow the header back to back, in size-table order.
        qint64 offset = layout.headerLength;
        for (std::size_t i = 0; i < layout.slotOrder.size(); ++i) {
            const qint64 size = bigEndian32(bytes, 4 + 4 * static_cast<qint64>(i));
            // A zero size means the package has no image for that slot, and getImage returns null
            // for it.
            if (size == 0) continue;
            // Checked before anything is copied: a size table may promise more than the package holds.
            const qint64 left = bytes.size() - offset;
            if (size > left) throw PackageError(shortDataMessage(downloaded, size, left));
            const TargetType slot = layout.slotOrder[i];
            file->images_.emplace(slot, parseImage(bytes.mid(offset, size), slot));
            offset += size;
        }
        return {std::move(file), {}};
    } catch (const PackageError& e) {
        // Only PackageError is caught here; any other exception passes to the caller.
        return {nullptr, QString::fromStdString(e.what()), e.refusal};
    }
}

FirmwareFileResult FirmwareFile::read(QIODevice& file) {
    // A closed or unreadable device is reported as unreadable without any read.
    if (!file.isOpen() || !file.isReadable())
        return {nullptr, QStringLiteral("Data read error"), FirmwareFileRefusal::unreadable};
    // A sequential device has no known size, so its cap is checked only after reading.
    if (!file.isSequential() && file.size() > kMaxPackageBytes)
        return {nullptr, QStringLiteral("Package too large: more than %1 bytes").arg(kMaxPackageBytes),
                FirmwareFileRefusal::notFirmware};
    // One byte beyond the cap tells an oversized stream from a full one.
    const QByteArray bytes = file.read(kMaxPackageBytes + 1);
    // Passing false keeps the byte counts out of a short-data message.
    return parse(bytes, false);
}

void FirmwareFile::download(const QUrl& url, std::function<void(FirmwareFileResult)> done) {
    // Loopback means an IP loopback address or the name localhost.
    const bool loopback = QHostAddress(url.host()).isLoopback() || url.host() == QStringLiteral("localhost");
    // Accepts only https, or plain http to a loopback host, and needs a host and no user info in
    // the address.
    const bool allowed =
        url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() &&
        (url.scheme() == QStringLiteral("https") || (url.scheme() == QStringLiteral("http") && loopback));
    // Bounds the transfer by the stall timeout and by the package cap.
    HttpTransferLimits limits{kDownloadStallTimeout, kMaxPackageBytes};
    if (!allowed) {
        logger().info(QStringLiteral("Firmware download refused: not an https address: ") +
                      url.toDisplayString(QUrl::RemoveUserInfo));
        // Nothing is fetched; the refusal still arrives the way an answer would, after the call.
        AppContext::current().service<Scheduler>().singleShot(
            std::chrono::milliseconds(0), [done = std::move(done)] {
                done({nullptr, QStringLiteral("Download Fail")});
            });
        return;
    }
    AppContext::current().service<HttpClient>().download(
        url, limits, [done = std::move(done)](const HttpResponse& response) {
            // Any status other than 200 is reported as "Download Fail" without parsing the body.
            if (response.status != 200) {
                done({nullptr, QStringLiteral("Download Fail")});
                return;
            }
            // Passing true puts the byte counts into a short-data message.
            done(parse(response.body, true));
        });
}

bool FirmwareFile::hasFirmwareForTx() const {
    for (const auto& [slot, image] : images_)
        if (!isNeckspeakerTarget(slot)) return true;
    return false;
}

bool FirmwareFile::hasFirmwareForRx() const {
    for (const auto& [slot, image] : images_)
        if (isNeckspeakerTarget(slot)) return true;
    return false;
}

const FirmwareImage* FirmwareFile::getImage(TargetType target) const {
    const auto found = images_.find(target);
    // Null when the package had no image for that slot.
    return found == images_.end() ? nullptr : &found->second;
}

QString FirmwareFile::toString() const {
    QStringList lines{QStringLiteral("File Version: ") + enumText(model_),
                      QStringLiteral("Forced: ") + flag(forced_),
                      QStringLiteral("System Version: %1").arg(systemVersion_),
                      QStringLiteral("Header Valid: ") + flag(headerValid_)};
    // Every model except xvq20 is listed with eight slots, so for a six-slot xvq20s package the
    // last two lines say "is nothing".
    const std::span<const TargetType> slotOrder = model_ == Model::xvq20
                                                      ? std::span<const TargetType>(kSixSlots)
                                                      : std::span<const TargetType>(kEightSlots);
    for (const TargetType slot : slotOrder) {
        lines << QStringLiteral("--------");
        if (const FirmwareImage* image = getImage(slot))
            lines << image->toString();
        else
            lines << QStringLiteral("    Type: ") + enumText(slot) + QStringLiteral(" is nothing");
        lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}
