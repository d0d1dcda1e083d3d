/*
 * Builds firmware packages with FirmwarePackageBuilder and checks what FirmwareFile::read and
 * FirmwareFile::parse make of them. readFile goes through a temporary file, so the device path is
 * exercised, while parse takes the serialised bytes directly. The cases cover each known file
 * version's model, region and header layout, and checksums and the forced flag, which are only
 * reported. They also cover the messages for damaged packages, the size cap, version text, which
 * set parts a package serves, and the text form. A file read and a parse with true give the same
 * messages, except that a short read's message differs between them.
 */
#include "services/firmware/firmware_file.h"
#include "firmware_package_builder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Writes the package into a temporary directory and reads it back through QFile; the read finishes
// inside this scope, before the directory is removed on return.
FirmwareFileResult readFile(const FirmwarePackageBuilder& builder) {
    QTemporaryDir dir;
    QFile file(builder.writeTo(dir.path()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return FirmwareFile::read(file);
}

// A package with one transmitter and one neck-speaker image.
FirmwarePackageBuilder twoImages(int fileVersion = 2) {
    FirmwarePackageBuilder builder(fileVersion);
    // txnxp holds 300 data bytes plus 4 of padding, 304 in all. With its 32-byte image header its
    // block is 336 bytes, and rxmcu's 120 bytes make a 152-byte block: the figures the
    // damaged-package messages below rely on.
    builder.add(TargetType::txnxp, 300, 4);
    builder.add(TargetType::rxmcu, 120);
    return builder;
}

}  // namespace

// For versions 1 to 5, the header length moves the first image and the checksum position, and the
// version alone picks model and region. A third image, of 70 bytes with 2 of padding, checks that
// several images each keep their own length, padding and digest.
TEST(FirmwareFile, EveryFileVersionGivesItsModelAndItsImages) {
    struct Case {
        int version;
        Model model;
        Region region;
        int checksumByte;
    };
    // Version 1 checks byte 31 and the later versions byte 63; versions 3 to 5 share one model and
    // differ only in region.
    const Case cases[] = {
        {1, Model::xvq20, Region::common, 31},   {2, Model::xvq50, Region::common, 63},
        {3, Model::xvq20s, Region::common, 63},  {4, Model::xvq20s, Region::morvith, 63},
        {5, Model::xvq20s, Region::cindral, 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        FirmwarePackageBuilder builder = twoImages(c.version);
        builder.add(TargetType::txdsp, 70, 2);
        builder.systemVersion = 200;  // with the magic and the sizes the header sums above 255
        const QByteArray bytes = builder.build();
        // The first image starts right after the header, whatever its length.
        EXPECT_EQ(static_cast<int>(bytes[FirmwarePackageBuilder::headerLengthOf(c.version)]),
                  enumIndex(TargetType::txnxp));

        const FirmwareFileResult result = readFile(builder);
        ASSERT_TRUE(result) << result.error.toStdString();
        const FirmwareFile& file = *result.file;
        EXPECT_EQ(file.model(), c.model);
        EXPECT_EQ(file.region(), c.region);
        EXPECT_EQ(file.systemVersion(), 200);
        EXPECT_FALSE(file.forced());
        EXPECT_TRUE(file.headerValid());
        ASSERT_EQ(file.images().size(), 3u);
        // data() returns what was transferred, padding included, while length() and md5() cover
        // the bare data only.
        for (const auto& given : builder.images) {
            const FirmwareImage* image = file.getImage(given.slot);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->type(), given.slot);
            EXPECT_EQ(image->data(), given.transferred());
            EXPECT_EQ(image->length(), given.data.size());
            EXPECT_EQ(image->paddingLength(), given.padding);
            EXPECT_EQ(image->md5(), QCryptographicHash::hash(given.data, QCryptographicHash::Md5));
            EXPECT_TRUE(image->headerValid());
        }

        // Only the checksum byte of this version's header length counts.
        QByteArray spoiled = bytes;
        // Raising that one byte still parses, because a bad header checksum is only reported
        // through headerValid().
        spoiled[c.checksumByte] = static_cast<char>(spoiled[c.checksumByte] + 1);
        const FirmwareFileResult reported = FirmwareFile::parse(spoiled, false);
        ASSERT_TRUE(reported);
        EXPECT_FALSE(reported.file->headerValid());
    }
}

// A forced package with a wrong header checksum and one image with a wrong checksum still parses;
// the flags come back as written, and only the spoiled image reports an invalid header.
TEST(FirmwareFile, ChecksumsAndTheForcedFlagAreReportedNotEnforced) {
    FirmwarePackageBuilder builder = twoImages();
    builder.forced = true;
    builder.wrongHeaderChecksum = true;
    builder.image(TargetType::rxmcu).wrongChecksum = true;
    const FirmwareFileResult result = readFile(builder);
    ASSERT_TRUE(result) << result.error.toStdString();
    EXPECT_TRUE(result.file->forced());
    EXPECT_FALSE(result.file->headerValid());
    EXPECT_TRUE(result.file->getImage(TargetType::txnxp)->headerValid());
    EXPECT_FALSE(result.file->getImage(TargetType::rxmcu)->headerValid());
}

// Each spoil is applied to the two-image package, which is then read from a file and parsed as a
// download with true; both must fail. Only the data read errors differ, where the download message
// adds the bytes needed and the bytes left.
TEST(FirmwareFile, DamagedOrMislabelledPackagesAreRefusedWithTheirMessage) {
    using Spoil = std::function<void(FirmwarePackageBuilder&)>;
    struct Case {
        const char* label;
        Spoil spoil;
        const char* fileMessage;
        const char* downloadMessage;
    };
    // A declared length of 305 exceeds the 300 + 4 = 304 bytes that txnxp holds, and padding may
    // be 0 to 255. Cutting one byte leaves rxmcu's 152-byte block with 151. A slot size of
    // 4294967280 meets only the 552 − 64 = 488 bytes after the header. Cutting to 40 bytes leaves
    // less than the 64-byte header.
    const Case cases[] = {
        {"magic", [](auto& b) { b.magic = 0x51; }, "Invalid Magic!", "Invalid Magic!"},
        {"version 0", [](auto& b) { b.fileVersion = 0; }, "Unknown File Version!", "Unknown File Version!"},
        {"version 6", [](auto& b) { b.fileVersion = 6; }, "Unknown File Version!", "Unknown File Version!"},
        {"unknown type byte", [](auto& b) { b.image(TargetType::rxmcu).typeByte = 9; }, "Unknown type: 9",
         "Unknown type: 9"},
        {"type byte of another slot", [](auto& b) { b.image(TargetType::txnxp).typeByte = 5; },
         "Type mismatch: the slot of TargetType.txnxp holds an image of TargetType.txdsp",
         "Type mismatch: the slot of TargetType.txnxp holds an image of TargetType.txdsp"},
        {"digest", [](auto& b) { b.image(TargetType::rxmcu).wrongDigest = true; },
         "MD5 mismatch: TargetType.rxmcu", "MD5 mismatch: TargetType.rxmcu"},
        {"length above the data", [](auto& b) { b.image(TargetType::txnxp).declaredLength = 305; },
         "Invalid length: TargetType.txnxp declares 305 bytes and holds 304",
         "Invalid length: TargetType.txnxp declares 305 bytes and holds 304"},
        {"padding of 256", [](auto& b) { b.image(TargetType::rxmcu).padding = 256; },
         "Invalid padding: TargetType.rxmcu pads 256 bytes, at most 255",
         "Invalid padding: TargetType.rxmcu pads 256 bytes, at most 255"},
        {"block shorter than its header", [](auto& b) { b.image(TargetType::txnxp).slotSize = 31; },
         "Image too short: TargetType.txnxp holds 31 bytes",
         "Image too short: TargetType.txnxp holds 31 bytes"},
        // 336 + 152 bytes of images after a 64-byte header: 552 in all.
        {"truncated by one byte", [](auto& b) { b.truncateBy = 1; }, "Data read error",
         "Data read error. 152, 151"},
        {"slot size beyond the package", [](auto& b) { b.image(TargetType::txnxp).slotSize = 0xFFFFFFF0u; },
         "Data read error", "Data read error. 4294967280, 488"},
        {"shorter than its header", [](auto& b) { b.truncateBy = 552 - 40; }, "Data read error",
         "Data read error. 64, 40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwarePackageBuilder builder = twoImages();
        c.spoil(builder);
        const FirmwareFileResult fromFile = readFile(builder);
        EXPECT_FALSE(fromFile);
        EXPECT_EQ(fromFile.error.toStdString(), c.fileMessage);
        // build() serialises the same spoiled builder, so both paths see identical bytes.
        const FirmwareFileResult downloaded = FirmwareFile::parse(builder.build(), true);
        EXPECT_FALSE(downloaded);
        EXPECT_EQ(downloaded.error.toStdString(), c.downloadMessage);
    }
}

TEST(FirmwareFile, MalformedVersionTextAndOversizedFilesAreRefused) {
    FirmwarePackageBuilder builder = twoImages();
    // The version bytes given to rxmcu are not valid UTF-8, and the message names the slot they
    // came from.
    builder.image(TargetType::rxmcu).version = QByteArray("\xC3\x28\x41", 3);
    EXPECT_EQ(readFile(builder).error, QStringLiteral("Invalid UTF-8 in the version of TargetType.rxmcu"));

    // Refused from its size alone, before a byte of it is read.
    QTemporaryDir dir;
    // resize() makes a file one byte over the cap without writing content; the message quotes the
    // cap itself.
    QFile big(dir.filePath(QStringLiteral("big.bin")));
    ASSERT_TRUE(big.open(QIODevice::ReadWrite));
    ASSERT_TRUE(big.resize(FirmwareFile::kMaxPackageBytes + 1));
    EXPECT_EQ(FirmwareFile::read(big).error, QStringLiteral("Package too large: more than 67108864 bytes"));
    EXPECT_EQ(big.pos(), 0);

    // A stream cannot tell its size: one byte above the cap is enough.
    QByteArray stream = twoImages().build();
    // The valid package is filled with zeros up to the cap plus one, so the byte count is the only
    // fault.
    stream.append(QByteArray(FirmwareFile::kMaxPackageBytes + 1 - stream.size(), '\0'));
    QBuffer buffer(&stream);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_FALSE(FirmwareFile::read(buffer));
}

// txhdmi and rxintelligo hold a numeric version shown as eight upper-case hex digits, so
// 0x0000ABCD keeps its leading zeros. getVersionArray() returns the character codes of the first
// three characters: '0','0','0' here, and '7','x','9' for the text "7x9" of another slot. The hdmi
// image's 40 data bytes plus 10 of padding give a data() of 50.
TEST(FirmwareFile, EightDigitVersionsKeepLeadingZerosAndGiveTheirFirstThreeDigits) {
    FirmwarePackageBuilder builder(2);
    builder.add(TargetType::txhdmi, 40, 10).numericVersion = 0x0000ABCD;
    builder.add(TargetType::rxintelligo, 40).numericVersion = 0x33000001;
    builder.add(TargetType::txbluetooth, 40).version = "7x9";
    const FirmwareFileResult result = FirmwareFile::parse(builder.build(), false);
    ASSERT_TRUE(result) << result.error.toStdString();
    const FirmwareImage& hdmi = *result.file->getImage(TargetType::txhdmi);
    EXPECT_EQ(hdmi.version(), QStringLiteral("0000ABCD"));
    EXPECT_EQ(hdmi.getVersionArray(), (std::array<int, 3>{'0', '0', '0'}));
    EXPECT_EQ(hdmi.paddingLength(), 10);
    EXPECT_EQ(hdmi.data().size(), 50);
    EXPECT_EQ(result.file->getImage(TargetType::rxintelligo)->version(), QStringLiteral("33000001"));
    const FirmwareImage& bluetooth = *result.file->getImage(TargetType::txbluetooth);
    EXPECT_EQ(bluetooth.version(), QStringLiteral("7x9"));
    EXPECT_EQ(bluetooth.getVersionArray(), (std::array<int, 3>{'7', 'x', '9'}));
}

// hasFirmwareForTx() is true when any tx slot is present and hasFirmwareForRx() when any rx slot
// is. An empty package still parses and serves neither part, and an absent slot gives nullptr.
TEST(FirmwareFile, PartsOfTheSetFollowTheSlotsPresent) {
    struct Case {
        std::vector<TargetType> present;
        bool tx;
        bool rx;
    };
    const Case cases[] = {
        {{TargetType::txdsp}, true, false},
        {{TargetType::txbluetooth}, true, false},
        {{TargetType::rxintelligo, TargetType::rxskyworks}, false, true},
        {{TargetType::txhdmi, TargetType::rxmcu}, true, true},
        {{}, false, false},
    };
    for (const auto& c : cases) {
        FirmwarePackageBuilder builder(2);
        for (const TargetType slot : c.present) builder.add(slot, 33);
        const FirmwareFileResult result = FirmwareFile::parse(builder.build(), false);
        ASSERT_TRUE(result);
        EXPECT_EQ(result.file->hasFirmwareForTx(), c.tx);
        EXPECT_EQ(result.file->hasFirmwareForRx(), c.rx);
        EXPECT_EQ(result.file->getImage(TargetType::txskyworks), nullptr);
    }
}

// A version 3 package lists all eight slots of its model in a fixed order, and each empty one
// reads "is nothing". The filled slot shows its bare length 4, padding 2 and the MD5 of its four
// data bytes. toString() has no final newline, hence the one appended before comparing.
TEST(FirmwareFile, TextFormsListEverySlotOfTheModel) {
    FirmwarePackageBuilder builder(3);
    builder.add(TargetType::txskyworks, 4, 2).version = "456";
    builder.images.back().data = QByteArrayLiteral("abcd");
    builder.systemVersion = 9;
    const FirmwareFileResult result = FirmwareFile::parse(builder.build(), false);
    ASSERT_TRUE(result);
    const QString nothing = QStringLiteral("--------\n    Type: TargetType.%1 is nothing\n\n");
    const QString expected =
        QStringLiteral("File Version: Model.xvq20s\nForced: false\nSystem Version: 9\nHeader Valid: true\n") +
        nothing.arg(QStringLiteral("txnxp")) +
        QStringLiteral(
            "--------\n    Type: TargetType.txskyworks\n    Version: 456\n    Length: 4\n"
            "    PaddingLength: 2\n    md5: e2fc714c4727ee9395f324cd2e7f331f\n    Header Valid: true\n\n") +
        nothing.arg(QStringLiteral("rxmcu")) + nothing.arg(QStringLiteral("rxskyworks")) +
        nothing.arg(QStringLiteral("rxintelligo")) + nothing.arg(QStringLiteral("txdsp")) +
        nothing.arg(QStringLiteral("txhdmi")) + nothing.arg(QStringLiteral("txbluetooth"));
    EXPECT_EQ(result.file->toString() + QLatin1Char('\n'), expected);

    // A first-model package lists its six slots only.
    const FirmwareFileResult first = FirmwareFile::parse(twoImages(1).build(), false);
    ASSERT_TRUE(first);
    // Six separators, one per slot, and no txhdmi among them.
    EXPECT_EQ(first.file->toString().count(QStringLiteral("--------")), 6);
    EXPECT_FALSE(first.file->toString().contains(QStringLiteral("txhdmi")));
}
