/*
 * Builds firmware package bytes for tests. A header holds the magic, file version, forced flag,
 * system version, a big-endian size per slot and a final byte checksum, and one block follows per
 * image in fixed slot order. Flags on the builder and on each image damage single fields (digest,
 * checksums, lengths, size entries, truncation), so tests can feed broken packages. The bytes can
 * be written to a file or served as an HTTP reply.
 */
#include "firmware_package_builder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {
void appendBigEndian32(QByteArray& out, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((value >> shift) & 0xFF));
}

void putBigEndian32(QByteArray& out, int at, quint32 value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

// Low 8 bits of the sum of the first end bytes: 0xFF and 0x02 give 0x01.
char sumOf(const QByteArray& bytes, int end) {
    unsigned sum = 0;
    for (int i = 0; i < end; ++i) sum += static_cast<std::uint8_t>(bytes[i]);
    return static_cast<char>(sum & 0xFF);
}
}  // namespace

QByteArray FirmwarePackageBuilder::pattern(int size, int seed) {
    QByteArray out(size, '\0');
    // Deterministic filler; the seed shifts every byte, so images built with different seeds
    // differ.
    for (int i = 0; i < size; ++i) out[i] = static_cast<char>((i * 31 + i / 251 + seed * 17 + 5) & 0xFF);
    return out;
}

QByteArray FirmwarePackageBuilder::Image::transferred() const {
    // The 0xEE padding follows the data; the block's digest and length cover only the data.
    return data + QByteArray(padding, '\xEE');
}

// The head is 1 + 3 + 4 + 16 + 4 + 3 = 31 bytes plus a checksum over them. The version is cut or
// space-filled to three characters, and declaredLength, when set, replaces the real length.
QByteArray FirmwarePackageBuilder::Image::block() const {
    QByteArray out;
    out.append(static_cast<char>(typeByte.value_or(enumIndex(slot))));
    out.append(version.leftJustified(3, ' ', true));
    appendBigEndian32(out, declaredLength.value_or(static_cast<quint32>(data.size())));
    QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    if (wrongDigest) digest[0] = static_cast<char>(digest[0] ^ 0x01);
    out.append(digest);
    appendBigEndian32(out, numericVersion);
    out.append(QByteArray(3, '\0'));
    out.append(static_cast<char>(sumOf(out, 31) + (wrongChecksum ? 1 : 0)));
    out.append(transferred());
    return out;
}

FirmwarePackageBuilder::Image& FirmwarePackageBuilder::add(TargetType slot, int size, int padding) {
    Image image;
    image.slot = slot;
    // The seed is the slot index plus the number of images already added.
    image.data = pattern(size, enumIndex(slot) + static_cast<int>(images.size()));
    image.padding = padding;
    images.push_back(std::move(image));
    return images.back();
}

FirmwarePackageBuilder::Image& FirmwarePackageBuilder::image(TargetType slot) {
    for (Image& image : images)
        if (image.slot == slot) return image;
    // Returns the first image for the slot, or throws when there is none.
    throw std::logic_error("no image for this slot");
}

const FirmwarePackageBuilder::Image& FirmwarePackageBuilder::image(TargetType slot) const {
    return const_cast<FirmwarePackageBuilder*>(this)->image(slot);
}

namespace {

// A package whose images for one part are all newer than anything the emulated part runs.
FirmwarePackageBuilder newerPackageFor(bool neckspeaker, int fileVersion) {
    FirmwarePackageBuilder builder(fileVersion);
    for (const TargetType slot : FirmwarePackageBuilder::slotsOf(fileVersion)) {
        if (isNeckspeakerTarget(slot) != neckspeaker) continue;
        // Transmitter images take 400 + 9 × slot index bytes and neck speaker images 600 + 11 ×
        // index; index 2 gives 418 or 622.
        auto& image = builder.add(slot, (neckspeaker ? 600 : 400) + (neckspeaker ? 11 : 9) * enumIndex(slot));
        image.version = QByteArrayLiteral("700");
        image.numericVersion = 0x34000000;
    }
    return builder;
}

}  // namespace

FirmwarePackageBuilder FirmwarePackageBuilder::newerTransmitterPackage(int fileVersion) {
    return newerPackageFor(false, fileVersion);
}

FirmwarePackageBuilder FirmwarePackageBuilder::newerNeckspeakerPackage() {
    return newerPackageFor(true, 2);
}

std::vector<TargetType> FirmwarePackageBuilder::slotsOf(int fileVersion) {
    std::vector<TargetType> slotOrder{TargetType::txnxp,      TargetType::txskyworks,  TargetType::rxmcu,
                                      TargetType::rxskyworks, TargetType::rxintelligo, TargetType::txdsp};
    // File version 2 adds HDMI and Bluetooth; any other value gives only the six slots.
    if (fileVersion == 2) slotOrder.insert(slotOrder.end(), {TargetType::txhdmi, TargetType::txbluetooth});
    return slotOrder;
}

QByteArray FirmwarePackageBuilder::build() const {
    const int headerLength = headerLengthOf(fileVersion);
    QByteArray header(headerLength, '\0');
    header[0] = static_cast<char>(magic);
    header[1] = static_cast<char>(fileVersion);
    header[2] = static_cast<char>(forced ? 1 : 0);
    header[3] = static_cast<char>(systemVersion);
    // Bytes between the size table and the checksum are not read; fill them so a reader that did
    // would notice.
    for (int i = 36; i < headerLength - 1; ++i) header[i] = static_cast<char>(0xA0 + i);
    QByteArray body;
    const std::vector<TargetType> slotOrder = slotsOf(fileVersion);
    for (std::size_t i = 0; i < slotOrder.size(); ++i) {
        for (const Image& image : images) {
            if (image.slot != slotOrder[i]) continue;
            const QByteArray block = image.block();
            // Images for a slot outside the order are left out. Several images for one slot all
            // append blocks, and the last one's size wins in the entry.
            putBigEndian32(header, 4 + 4 * static_cast<int>(i), image.slotSize.value_or(block.size()));
            body.append(block);
        }
    }
    // The checksum covers every header byte before it.
    header[headerLength - 1] =
        static_cast<char>(sumOf(header, headerLength - 1) + (wrongHeaderChecksum ? 1 : 0));
    QByteArray package = header + body;
    package.chop(truncateBy);
    return package;
}

QString FirmwarePackageBuilder::writeTo(const QString& directory, const QString& name) const {
    const QString path = QDir(directory).filePath(name);
    QFile file(path);
    // Throws when the file cannot be opened or written, so a test fails at once.
    if (!file.open(QIODevice::WriteOnly) || file.write(build()) < 0)
        throw std::runtime_error("cannot write package");
    return path;
}

// The partial-body and stall settings are passed through to the server reply as they are given.
LocalHttpServer::Reply FirmwarePackageBuilder::reply(qsizetype partialBody, bool stallAfterPart) const {
    LocalHttpServer::Reply reply;
    reply.body = build();
    reply.contentType = "application/octet-stream";
    reply.partialBody = partialBody;
    reply.stallAfterPart = stallAfterPart;
    return reply;
}
