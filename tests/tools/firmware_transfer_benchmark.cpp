// Measures the firmware update's own cost: an 8 MiB image streamed through an emulated transmitter on
// virtual time (so only processing counts, never the device's pacing), as CPU time per chunk, once
// for the whole path and once for the updater's share; and the time to read and check a package of
// 16 and of 64 MiB.

#include "app_context.h"
#include "device_emulator.h"
#include "firmware_package_builder.h"
#include "manual_scheduler.h"
#include "model/managers/tavrion_manager.h"
#include "model/managers/usb_hid_manager.h"
#include "services/firmware/firmware_updater.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

using namespace std::chrono_literals;

namespace {
// Sums user and system CPU time for the whole process, so work on every thread counts, the
// emulator's included.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// At 55 bytes a chunk, 8,388,608 bytes make 152,520 full chunks and one final chunk of 8 bytes.
constexpr int kImageBytes = 8 * 1024 * 1024;
constexpr int kChunk = 55;

// 1. The whole path: data request in, the updater's chunk, the link's frame, the emulator's checks.
int streamThroughTheEmulator() {
    auto clock = std::make_shared<ManualScheduler>();
    auto emulator = std::make_shared<DeviceEmulator>(*clock);
    AppContext context;
    context.provide<Scheduler>(clock);
    context.provide<HidApi>(emulator);
    auto transmitter = emulator->plugTransmitter();
    // Makes the emulated transmitter ask for the image itself, in requests of kChunk bytes.
    transmitter->firmware.streaming = true;
    transmitter->firmware.requestLength = kChunk;
    tavrionManager().start();
    // Lets discovery and linking run on virtual time before the repository is read for the linked
    // device.
    clock->advance(50ms);
    const auto& entries = UsbHidManager::instance().monitor().repository().entries();
    if (entries.empty()) {
        std::fprintf(stderr, "the emulated transmitter did not link\n");
        return 1;
    }
    auto link = entries.front().device;

    FirmwarePackageBuilder builder(2);
    builder.add(TargetType::txdsp, kImageBytes, 0);
    const FirmwareFileResult package = FirmwareFile::parse(builder.build(), false);
    if (!package) {
        std::fprintf(stderr, "package refused: %s\n", qPrintable(package.error));
        return 1;
    }
    FirmwareUpdateService& controller = firmwareUpdateServiceProvider();
    // Gives the service a record that carries the link the updater will drive.
    controller.updateTavrionModel(
        TavrionModel({.uuid = link->uuid(), .model = Model::xvq50, .tavrionDevice = link}));
    auto updater =
        std::make_shared<FirmwareUpdater>(package.file, std::vector<TargetType>{TargetType::txdsp});
    std::optional<UpdateAsyncResult> result;
    // CPU and wall time are both taken from here, so they cover only the update and none of the
    // set-up.
    const double before = cpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    updater->updateAsync(link, controller, [&](UpdateAsyncResult r) { result = r; });
    while (!result) clock->advance(100ms);
    const double cpu = cpuSeconds() - before;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    // The chunk count comes from the requests the emulator actually received, so the per-chunk
    // figure divides by what was really sent.
    const int chunks = transmitter->requestCount(EnmCommand::sendFirmwareData);
    // Success alone is not enough: the image the emulator stored must also be exactly kImageBytes
    // long.
    if (*result != UpdateAsyncResult::updateResultSuccess ||
        transmitter->firmware.images.front().data.size() != kImageBytes) {
        std::fprintf(stderr, "the image did not arrive: %s\n", qPrintable(enumText(*result)));
        return 1;
    }
    std::printf(
        "8 MiB image streamed in %d chunks of %d bytes: %.2f us CPU per chunk (whole path, emulator "
        "included; %.2f s CPU, %.2f s wall)\n",
        chunks, kChunk, cpu * 1e6 / chunks, cpu, wall);
    return 0;
}

// 2. The updater's share: its data provider answering the requests of one image, as the link calls it.
int providerAlone() {
    auto clock = std::make_shared<ManualScheduler>();
    auto emulator = std::make_shared<DeviceEmulator>(*clock);
    AppContext context;
    context.provide<Scheduler>(clock);
    context.provide<HidApi>(emulator);
    auto transmitter = emulator->plugTransmitter();
    transmitter->firmware.silentAfterStart = true;  // the benchmark asks in the device's place
    tavrionManager().start();
    clock->advance(50ms);
    auto link = UsbHidManager::instance().monitor().repository().entries().front().device;
    FirmwarePackageBuilder builder(2);
    builder.add(TargetType::txdsp, kImageBytes, 0);
    const FirmwareFileResult package = FirmwareFile::parse(builder.build(), false);
    FirmwareUpdateService& controller = firmwareUpdateServiceProvider();
    auto updater =
        std::make_shared<FirmwareUpdater>(package.file, std::vector<TargetType>{TargetType::txdsp});
    updater->updateAsync(link, controller, [](UpdateAsyncResult) {});
    // Gives the update 10 ms of virtual time to start before its data provider is taken from the
    // link.
    clock->advance(10ms);
    const FirmwareDataProvider provider = link->firmwareDataProvider();
    const int target = enumIndex(TargetType::txdsp);
    int chunks = 0;
    qint64 bytes = 0;
    const double before = cpuSeconds();
    // Calls the provider as the link would, one kChunk request at a time, until it returns an
    // empty result.
    while (auto chunk = provider(target, kChunk)) {
        ++chunks;
        bytes += chunk->size();
    }
    const double cpu = cpuSeconds() - before;
    // The percent is read from the service's state, so it shows what progress the provider's
    // hand-outs reported there.
    std::printf("updater's share: %.3f us CPU per chunk over %d chunks (%lld bytes, percent %d)\n",
                cpu * 1e6 / chunks, chunks, static_cast<long long>(bytes),
                controller.state().progressPercent);
    // Counts as passed only when the chunks handed out add up to exactly the image size.
    return bytes == kImageBytes ? 0 : 1;
}

// 3. Reading and checking whole packages from disk.
int readPackages() {
    // The temporary folder and both packages in it are removed when this function returns.
    QTemporaryDir dir;
    for (const int mebibytes : {16, 64}) {
        FirmwarePackageBuilder builder(2);
        // Eight images that fill the package up to just under its size.
        const int perImage = (mebibytes * 1024 * 1024 - 64) / 8 - 32 - 255;
        for (const TargetType slot : FirmwarePackageBuilder::slotsOf(2)) builder.add(slot, perImage, 255);
        const QString path = builder.writeTo(dir.path(), QStringLiteral("p%1.bin").arg(mebibytes));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        // The clock starts after the file has been written and opened, so only reading and
        // checking are timed.
        const auto start = std::chrono::steady_clock::now();
        const FirmwareFileResult result = FirmwareFile::read(file);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!result) {
            std::fprintf(stderr, "package refused: %s\n", qPrintable(result.error));
            return 1;
        }
        // The rate divides the nominal mebibytes by the time, not the printed file size.
        std::printf("reading and checking a %d MiB package (%lld bytes): %.1f ms, %.0f MiB/s\n", mebibytes,
                    static_cast<long long>(file.size()), ms, mebibytes * 1000.0 / ms);
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    logger().setConsoleEnabled(false);
    // Logger::enabled() is false when the logger is compiled out, and the line says so, because
    // that changes the timings.
    if (!Logger::enabled()) std::printf("(release build: the logger is compiled out)\n");
    // Each step returns 0 or 1, so the sum counts the steps that failed.
    int failures = streamThroughTheEmulator();
    failures += providerAlone();
    failures += readPackages();
    return failures == 0 ? 0 : 1;
}
