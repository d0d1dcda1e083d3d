// Arbitrary 64-byte input reports arriving on the authenticated transmitter link of each model and
// edition, with the control view model listening. The first byte picks the model and edition; the
// second what is under way when the reports arrive (a neck speaker, an awaited reply whose answer the
// device drops, a firmware update, a device-log capture) and whether the reports are framed with a
// right length and checksum, so that the decoders behind the frame check are reached. The rest is
// cut into reports delivered 1 ms apart; then time runs on until every wait has ended.
#include "fuzz_environment.h"
#include "model/state/model_catalogue.h"
#include "view_model_bench.h"

#include <QCryptographicHash>

#include <cstddef>
#include <cstdint>

using namespace std::chrono_literals;

namespace {

enum Flags : uint8_t {
    kNeckSpeaker = 1,
    kAwaitedReply = 2,
    kFirmwareUpdate = 4,
    kLogCapture = 8,
    kFramed = 16
};

const QString kSerial = QStringLiteral("TX-FUZZ");

// Lets `duration` pass in steps of `step`, completing the stores' writes on the way.
void runFor(ViewModelBench& bench, std::chrono::milliseconds duration, std::chrono::milliseconds step) {
    for (auto passed = 0ms; passed < duration; passed += step) {
        bench.clock.advance(step);
        bench.settings->completeAll();
        bench.secure->completeAll();
    }
}

// Chunk = [command, payload length, payload...]: a report the device could have sent.
QByteArray framed(const QByteArray& chunk) {
    const auto command = static_cast<std::uint8_t>(chunk.at(0));
    const int length = chunk.size() > 1 ? static_cast<std::uint8_t>(chunk.at(1)) % 60 : 0;
    return EmulatedDevice::buildReport(command, chunk.mid(2, length));
}

void startFirmwareUpdate(TavrionDevice& link) {
    const QByteArray image(1000, '\x5A');
    link.setFirmwareDataProvider([image, position = 0](int, int length) mutable -> std::optional<QByteArray> {
        if (position >= image.size() || length <= 0) return std::nullopt;
        const QByteArray chunk = image.mid(position, length);
        position += length;
        return chunk;
    });
    link.setFirmwareStatusCallback([](int, int) {});
    (void)link.setCommandStartFirmwareUpdate(TargetType::txnxp, "215", 0, image.size(),
                                             QCryptographicHash::hash(image, QCryptographicHash::Md5));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // Every row of the catalogue with each of its product ids.
    const ModelEditionInfo& edition = kModelCatalogue[(data[0] / 2) % kModelCatalogue.size()];
    const std::uint16_t productId = edition.productIds[data[0] % 2];
    const uint8_t flags = data[1];
    const QByteArray reports(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    ViewModelBench bench;
    const auto transmitter =
        bench.emulator->plugTransmitter(QString::fromLatin1(edition.productString), kSerial, productId);
    transmitter->settings.regionByte = edition.regionByte;
    transmitter->neckspeakerStatus = (flags & kNeckSpeaker) ? 0x01 : 0x00;
    bench.start();
    runFor(bench, 4000ms, 100ms);
    // The set's uuid follows its model, so the one set there is is the one plugged in.
    const auto record = tavrionListManager().get();
    if (!record || !record->tavrionDevice()) fuzzCheckFailed("the emulated transmitter did not link");
    TavrionDevice& link = *record->tavrionDevice();

    if (flags & kAwaitedReply) {
        transmitter->faults.dropReplies = 1;
        link.getInitialInformationRequest();
    }
    if (flags & kFirmwareUpdate) startFirmwareUpdate(link);
    if (flags & kLogCapture && link.startMemoryDiagnostic()) (void)link.getDiagnosticInfoRequest();

    for (qsizetype at = 0, index = 1; at < reports.size(); at += 64, ++index) {
        const QByteArray chunk = reports.mid(at, 64);
        transmitter->sendRawReport((flags & kFramed) ? framed(chunk) : chunk.leftJustified(64, '\0'),
                                   std::chrono::milliseconds(index));
    }
    runFor(bench, 10s, 10ms);
    return 0;
}
