// Measures the device link's own cost: the CPU time of an idle, linked, emulated transmitter (with one
// HID reader thread idling in its blocking read) over 10 seconds, and the time from an input report's
// arrival to the listener call, both straight from the endpoint and across the reader thread's
// hand-over to the UI thread, and the cost of one poll of the real HID device list.

#include "app_context.h"
#include "device_emulator.h"
#include "emulated_endpoint.h"
#include "host/hid_reader_thread.h"
#include "host/hidapi_hid_api.h"
#include "host/qt_scheduler.h"
#include "model/drivers/tavrion_device.h"
#include "model/factories/create_tavrion_device_from_hid.h"
#include "model/managers/tavrion_manager.h"
#include "model/managers/usb_hid_manager.h"
#include "model/utils/protocol_constants.h"

#include <QCoreApplication>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void runFor(std::chrono::milliseconds duration) {
    QTimer::singleShot(duration, Qt::PreciseTimer, QCoreApplication::instance(),
                       [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

struct Stats {
    std::vector<double> micros;
    void print(const char* what) {
        std::sort(micros.begin(), micros.end());
        const auto at = [&](double q) {
            return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
        };
        double sum = 0;
        for (double m : micros) sum += m;
        std::printf("%s: n=%zu median=%.1f us p99=%.1f us mean=%.1f us\n", what, micros.size(), at(0.5),
                    at(0.99), sum / static_cast<double>(micros.size()));
    }
};

// Records when the receiver version reaches a listener.
struct TimingListener : TavrionProtocolListener {
    std::optional<Clock::time_point> reached;
    std::function<void()> next;
    void onGetNeckspeakerVersionResponseReceived(const QString&, ZebDeviceType, const QString&,
                                                 const QString&, const QString&, int) override {
        reached = Clock::now();
        if (next) next();
    }
};

// A device whose reads block until a report is queued or the time-out passes, like the real library.
class BlockingDevice {
public:
    void push(const QByteArray& report) {
        {
            std::lock_guard lock(mutex_);
            pending_ = report;
        }
        changed_.notify_all();
    }
    int read(std::uint8_t* buffer, std::size_t size, int timeoutMs) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [this] { return pending_.has_value(); }))
            return 0;
        const auto n = std::min<std::size_t>(size, static_cast<std::size_t>(pending_->size()));
        std::copy_n(pending_->constData(), n, reinterpret_cast<char*>(buffer));
        pending_.reset();
        arrived = Clock::now();
        return static_cast<int>(n);
    }
    Clock::time_point arrived;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<QByteArray> pending_;
};
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    logger().setConsoleEnabled(false);
    auto scheduler = std::make_shared<QtScheduler>();
    auto emulator = std::make_shared<DeviceEmulator>(*scheduler);
    AppContext context;
    context.provide<Scheduler>(scheduler);
    context.provide<HidApi>(emulator);

    // 1. Idle: one transmitter discovered, authenticated and asked its initial information; then nothing
    //    but the once-a-second poll and a reader thread waiting in its read.
    auto transmitter = emulator->plugTransmitter();
    tavrionManager().start();
    BlockingDevice idleDevice;
    HidReaderThread idleReader;
    idleReader.start([&](std::uint8_t* b, std::size_t s, int t) { return idleDevice.read(b, s, t); },
                     [] { return QString(); }, [](const QByteArray&) {}, [](const QString&) {});
    runFor(500ms);
    if (transmitter->requests().size() < 2 || !transmitter->frameErrors().isEmpty()) {
        std::fprintf(stderr, "the emulated transmitter did not link\n");
        return 1;
    }
    const double cpuBefore = cpuSeconds();
    const auto wallBefore = Clock::now();
    runFor(10s);
    const double cpu = cpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    idleReader.stop();
    std::printf("idle linked transmitter: %.2f ms CPU over %.2f s = %.3f %% of one core\n", cpu * 1e3, wall,
                100.0 * cpu / wall);

    // 2. Report arrival to listener, on a receiver link whose version reply is awaited.
    auto receiver = emulator->plugReceiver();
    receiver->faults.unanswered = {commandId(EnmCommand::getReceiverVersionRequest)};
    auto endpoint = std::static_pointer_cast<EmulatedEndpoint>(emulator->open(receiver->info().path));
    auto link = createTavrionDeviceFromHid(receiver->info(), endpoint, false);
    (void)link->authenticationRequest();
    runFor(50ms);
    TimingListener listener;
    tavrionManager().addListener(&listener);
    QByteArray version(35, '\0');
    version.replace(21, 14,
                    QByteArrayLiteral("110220"
                                      "33000001"));
    const QByteArray report = EmulatedDevice::buildReport(0x13, version);

    constexpr int kRounds = 20000;
    Stats direct;
    for (int i = 0; i < kRounds; ++i) {
        link->getReceiverVersionRequest();
        listener.reached.reset();
        const auto start = Clock::now();
        endpoint->deliver(report);
        if (!listener.reached) return 2;
        direct.micros.push_back(std::chrono::duration<double, std::micro>(*listener.reached - start).count());
    }
    direct.print("endpoint report to listener");

    // 3. The same across a reader thread: from the read returning on the reader thread to the listener.
    Stats handOver;
    BlockingDevice device;
    HidReaderThread reader;
    int left = 2000;
    listener.next = [&] {
        handOver.micros.push_back(
            std::chrono::duration<double, std::micro>(*listener.reached - device.arrived).count());
        if (--left == 0) {
            QCoreApplication::exit(0);
            return;
        }
        link->getReceiverVersionRequest();
        device.push(report);
    };
    reader.start([&](std::uint8_t* b, std::size_t s, int t) { return device.read(b, s, t); },
                 [] { return QString(); }, [&](const QByteArray& r) { link->rxSequencer(r); },
                 [](const QString&) {});
    link->getReceiverVersionRequest();
    device.push(report);
    QCoreApplication::exec();
    reader.stop();
    handOver.print("reader thread read to listener");
    tavrionManager().removeListener(&listener);

    // 4. The once-a-second poll on the real HID library of this machine.
    HidapiHidApi realHid;
    Stats listing;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        const auto devices = realHid.enumerate(kTavrionVendorId);
        listing.micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!devices) return 3;
    }
    listing.print("real HID listing per poll");
    return 0;
}
