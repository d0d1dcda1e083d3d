// Arbitrary bytes through the text readers of device and server data: the strict UTF-8 reader, the
// 128-byte custom-slot name and the version comparisons. Besides never crashing: what the strict
// reader accepts encodes back to the very same bytes; a slot name is always 128 bytes, cut after a
// whole character and only where the next one would not fit; version comparisons are antisymmetric.
#include "fuzz_environment.h"
#include "model/state/feature_version.h"
#include "model/utils/string_utils.h"
#include "services/firmware_download_info.h"
#include "services/four_part_version.h"
#include "services/push_notify_service.h"

#include <cstddef>
#include <cstdint>

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

// UTF-8 length of the character whose first byte is `lead`.
qsizetype sequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0) return 4;
    if (byte >= 0xE0) return 3;
    if (byte >= 0xC0) return 2;
    return 1;
}

void checkSlotName(const QString& name) {
    const QByteArray encoded = StringUtils::encodeAndTruncate(name);
    FUZZ_CHECK(encoded.size() == StringUtils::presetNameBytes);
    // What the field holds of a lone surrogate is the replacement character.
    QString readable = name;
    for (qsizetype i = 0; i < readable.size(); ++i) {
        if (readable[i].isHighSurrogate() && i + 1 < readable.size() && readable[i + 1].isLowSurrogate())
            ++i;
        else if (readable[i].isSurrogate())
            readable[i] = QChar::ReplacementCharacter;
    }
    const QByteArray full = readable.toUtf8();
    // The name kept is the longest start of the full text that the field repeats, zeros after it.
    qsizetype kept = 0;
    while (kept < encoded.size() && kept < full.size() && encoded[kept] == full[kept]) ++kept;
    while (kept > 0 && encoded.mid(kept).count('\0') != encoded.size() - kept) --kept;
    FUZZ_CHECK(encoded.mid(kept).count('\0') == encoded.size() - kept);
    FUZZ_CHECK(StringUtils::strictUtf8(encoded.left(kept)).has_value());
    if (kept < full.size()) {
        FUZZ_CHECK((static_cast<unsigned char>(full[kept]) & 0xC0) != 0x80);
        FUZZ_CHECK(kept + sequenceLength(full[kept]) > StringUtils::presetNameBytes);
    }
}

void checkVersions(const QString& a, const QString& b) {
    const QStringList first = FourPartVersion::normalize(a);
    const QStringList second = FourPartVersion::normalize(b);
    FUZZ_CHECK(first.size() == 4 && second.size() == 4);
    FUZZ_CHECK(FourPartVersion::compare(first, first) == 0);
    FUZZ_CHECK(sign(FourPartVersion::compare(first, second)) ==
               -sign(FourPartVersion::compare(second, first)));
    FUZZ_CHECK(FourPartVersion::withBuild(a, b).size() == 4);
    FUZZ_CHECK(PushNotifyService::currentAppVersionFourSegments(a).size() == 4);

    const FeatureVersion limits(215, 300, 120);
    (void)limits.isSupported(a, b);

    if (FirmwareDownloadInfo::isValidNxpVersion(a)) FUZZ_CHECK(a.size() == 3);
    FirmwareDownloadInfo offered;
    for (UpdateTarget* target :
         {&offered.txnxp, &offered.txskyworks, &offered.txdsp, &offered.txhdmi, &offered.txbluetooth,
          &offered.rxmcu, &offered.rxskyworks, &offered.rxintelligo})
        target->version = b;
    (void)offered.isTransmitterNewFirmwareAvailable({a, a, a, a, a});
    (void)offered.isNeckspeakerNewFirmwareAvailable({a, a, a});
    (void)offered.transmitterVersion();
    (void)offered.neckspeakerVersion();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    if (const auto text = StringUtils::strictUtf8(bytes)) FUZZ_CHECK(text->toUtf8() == bytes);

    // As UTF-16 units the input also holds lone surrogates, which no UTF-8 decoder gives.
    checkSlotName(QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2));
    checkSlotName(QString::fromUtf8(bytes));

    const qsizetype split = bytes.indexOf('\n');
    const QString a = QString::fromUtf8(split < 0 ? bytes : bytes.left(split));
    const QString b = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));
    checkVersions(a, b);
    return 0;
}
