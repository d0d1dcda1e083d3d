/*
 * Drives firmware transfers over a TavrionDevice link to an emulated transmitter or neck speaker
 * on a DeviceBench with a manual clock. Updater plays the application side: it installs a data
 * provider and status callback on the link, starts the update with an Image's header fields, and
 * hands out chunks as the device asks. The device asks for chunks either with one data request
 * each or with one streaming request. It keeps what it receives and ends the update with a status
 * frame. The tests cover byte-exact delivery, streaming timing, why streaming stops, device
 * faults, and frames refused before they reach the wire.
 */
#include "device_bench.h"
#include "model/drivers/tavrion_device.h"
#include "model/handlers/firmware_update_handler.h"
#include "model/state/tavrion_status.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;

namespace {

// One firmware image as the updater holds it: the data with its trailing padding, and the header
// fields it announces.
struct Image {
    TargetType target = TargetType::txnxp;
    QByteArray data;
    int padding = 0;
    QByteArray version = QByteArrayLiteral("123");

    // Fills the image with a pattern that changes from byte to byte and from one 256-byte block to
    // the next, so a chunk taken from the wrong offset shows up as a data mismatch.
    Image(TargetType target, int size, int padding) : target(target), padding(padding) {
        data.resize(size);
        for (int i = 0; i < size; ++i) data[i] = static_cast<char>((i * 31 + i / 256 + 7) & 0xFF);
    }
    // The target's enum index, which is the number the link passes to the provider and the status
    // callback.
    [[nodiscard]] int index() const { return enumIndex(target); }
    // Length without the trailing padding. For example, 3000 bytes with padding 5 declare 2995,
    // and only those 2995 bytes go into the digest.
    [[nodiscard]] qint64 declared() const { return data.size() - padding; }
    [[nodiscard]] QByteArray digest() const {
        return QCryptographicHash::hash(data.left(declared()), QCryptographicHash::Md5);
    }
};

// The updater's side of the link for one image: chunks while the target matches and bytes remain,
// the position advanced by the requested length, mismatches and statuses recorded.
using Statuses = std::vector<std::pair<int, int>>;

struct Updater {
    // Keeps a reference to the scheduler, so the bench's clock must outlive the Updater.
    Updater(Image image, Scheduler& clock) : image(std::move(image)), clock(clock) {}

    Image image;
    Scheduler& clock;
    // Advances by the requested length, not by the chunk actually returned, so once past the end
    // every ask yields nullopt.
    int position = 0;
    int mismatches = 0;
    Statuses statuses;
    std::vector<std::chrono::milliseconds> askedAt;
    // Runs on every ask, before the chunk is given.
    std::function<void(int asks)> onAsk;

    // Every ask is timed before anything else, so asks refused for a wrong target or for exhausted
    // data still count. A short last chunk comes from mid(). For example, 1000 bytes asked 17 at a
    // time give 58 full chunks and one of 14.
    void install(TavrionDevice& link) {
        link.setFirmwareDataProvider([this](int target, int length) -> std::optional<QByteArray> {
            askedAt.push_back(clock.now());
            if (onAsk) onAsk(static_cast<int>(askedAt.size()));
            if (target != image.index()) {
                ++mismatches;
                return std::nullopt;
            }
            if (position >= image.data.size()) return std::nullopt;
            const QByteArray chunk = image.data.mid(position, length);
            position += length;
            return chunk;
        });
        link.setFirmwareStatusCallback(
            [this](int target, int result) { statuses.emplace_back(target, result); });
    }
    // Returns whether the link accepted and wrote the start frame. It is false when a header field
    // does not fit its place in the frame.
    [[nodiscard]] bool start(TavrionDevice& link) {
        return link.setCommandStartFirmwareUpdate(image.target, image.version, image.padding,
                                                  image.declared(), image.digest());
    }
};

// Collects the flashing progress that the transmitter reports while it takes an image.
struct ProgressListener : TavrionProtocolListener {
    std::vector<int> progress;
    // Any other kind of status item is ignored.
    void onNotifyStatus(const QString&, const std::shared_ptr<const TavrionStatus>& status) override {
        if (const auto* item = dynamic_cast<const UpdateFlashedProgress*>(status.get()))
            progress.push_back(item->value);
    }
};

// An authenticated link to an emulated transmitter or neck speaker.
struct FirmwareBench : DeviceBench {
    std::shared_ptr<EmulatedDevice> device;
    std::shared_ptr<TavrionDevice> link;
    ProgressListener progress;

    // The manager holds the listener by pointer, so the destructor removes it before the member
    // goes away. Authentication settles before the listener is added.
    explicit FirmwareBench(bool transmitter = true) {
        device = transmitter ? emulator->plugTransmitter() : emulator->plugReceiver();
        link = openLink(device);
        (void)link->authenticationRequest();
        settle();
        tavrionManager().addListener(&progress);
    }
    ~FirmwareBench() { tavrionManager().removeListener(&progress); }

    // Counts the firmware data frames that reached the device.
    [[nodiscard]] int dataFrames() const { return device->requestCount(EnmCommand::sendFirmwareData); }
    // True if any frame the device saw was longer than one output report.
    [[nodiscard]] bool anyOversizedReport() const {
        for (const auto& report : device->rawReports())
            if (report.size() > kOutputReportSize) return true;
        return false;
    }
    // Brings the link into a running update whose device then waits for the first chunk.
    void startStalledUpdate(Updater& updater) {
        // With no chunks before the stall and a request length of 0, the device accepts the start
        // but asks for no data.
        device->firmware.chunksBeforeStall = 0;
        device->firmware.requestLength = 0;
        updater.install(*link);
        ASSERT_TRUE(updater.start(*link));
        settle();
        ASSERT_TRUE(link->firmwareUpdating());
    }
};

}  // namespace

// The expected frame count is the size rounded up to whole requests. For example, 3000 at 55 gives
// 55 frames (54 × 55 = 2970, then 30), 1000 at 17 gives 59, and a one-byte image gives 1. Result 1
// must reach both the device's record and the status callback. The device receives the padding
// bytes too, since the whole data is sent.
TEST(FirmwareTransfer, AGeneratedImageArrivesByteForByte) {
    struct Case {
        const char* label;
        bool transmitter;
        bool streaming;
        int requestLength;
        TargetType target;
        int size;
        int padding;
    };
    const Case cases[] = {
        {"transmitter, a data request per chunk", true, false, 55, TargetType::txnxp, 3000, 5},
        {"transmitter, one streaming request", true, true, 55, TargetType::txdsp, 3000, 0},
        {"transmitter, short chunks and a partial last one", true, false, 17, TargetType::txbluetooth, 1000,
         3},
        {"neck speaker, a data request per chunk", false, false, 32, TargetType::rxmcu, 1000, 16},
        {"neck speaker, one streaming request for a one-byte image", false, true, 55, TargetType::rxintelligo,
         1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwareBench bench(c.transmitter);
        bench.device->firmware.streaming = c.streaming;
        bench.device->firmware.requestLength = c.requestLength;
        Updater updater{Image(c.target, c.size, c.padding), bench.clock};
        updater.install(*bench.link);

        ASSERT_TRUE(updater.start(*bench.link));
        // The link counts as updating only once the device has answered. Advancing the clock by 2
        // s lets the whole exchange run.
        EXPECT_FALSE(bench.link->firmwareUpdating());  // until the device has answered the start
        bench.clock.advance(2s);

        ASSERT_EQ(bench.device->firmware.images.size(), 1u);
        const auto& got = bench.device->firmware.images.front();
        EXPECT_EQ(got.target, updater.image.index());
        EXPECT_EQ(got.versionBytes, updater.image.version);
        EXPECT_EQ(got.paddingLength, c.padding);
        EXPECT_EQ(got.declaredLength, static_cast<std::uint32_t>(updater.image.declared()));
        EXPECT_EQ(got.digestField, updater.image.digest());
        EXPECT_EQ(got.data, updater.image.data);
        EXPECT_EQ(bench.dataFrames(), (c.size + c.requestLength - 1) / c.requestLength);
        EXPECT_EQ(got.result, std::optional<std::uint8_t>(1));
        EXPECT_EQ(updater.statuses, (Statuses{{updater.image.index(), 1}}));
        EXPECT_EQ(updater.mismatches, 0);
        EXPECT_FALSE(bench.link->firmwareUpdating());
        EXPECT_FALSE(bench.link->firmwareUpdateHandler().streaming());
        EXPECT_TRUE(bench.device->frameErrors().isEmpty())
            << bench.device->frameErrors().join('\n').toStdString();
        // The transmitter reports the second flashing phase of its HDMI and Bluetooth chips as status
        // items; its other chips and the neck speaker report none.
        if (c.transmitter && c.target == TargetType::txbluetooth) {
            // Only the transmitter's Bluetooth image is checked here for progress, and the
            // listener must see exactly the values the device sent, ending at 100.
            EXPECT_EQ(bench.progress.progress, got.progress);
            ASSERT_FALSE(bench.progress.progress.empty());
            EXPECT_EQ(bench.progress.progress.back(), 100);
        } else {
            EXPECT_TRUE(bench.progress.progress.empty());
        }
    }
}

// 550 bytes at 55 per chunk make 10 chunks, so together with the final empty ask the provider is
// asked 11 times.
TEST(FirmwareTransfer, AStreamingRequestSendsAChunkEveryMillisecond) {
    FirmwareBench bench;
    bench.device->firmware.streaming = true;
    Updater updater{Image(TargetType::txhdmi, 550, 0), bench.clock};
    updater.install(*bench.link);
    ASSERT_TRUE(updater.start(*bench.link));
    bench.clock.advance(1s);

    // Ten chunks and the ask that finds nothing more: the first two asks come together, then one
    // ask per chunk, a millisecond apart.
    ASSERT_EQ(updater.askedAt.size(), 11u);
    // The first two asks fall at the same instant; every later ask comes 1 ms after the one
    // before.
    EXPECT_EQ(updater.askedAt[1], updater.askedAt[0]);
    for (std::size_t i = 2; i < updater.askedAt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(updater.askedAt[i] - updater.askedAt[i - 1], 1ms);
    }
    EXPECT_EQ(bench.device->firmware.images.front().data, updater.image.data);
}

// When the provider runs dry, 10 chunks and 11 asks end the update normally. When writes fail from
// the third ask on, that chunk is taken but not written, so 2 frames go out and the link still
// counts as updating. When a status arrives at the fifth ask, 4 frames go out and the update ends.
// In every case streaming is off afterwards.
TEST(FirmwareTransfer, TheStreamingLoopStopsForEachOfItsThreeReasons) {
    struct Case {
        const char* label;
        int imageSize;
        std::function<void(FirmwareBench&, Updater&)> arrange;
        int asks;
        int chunksWritten;
        bool updatingAfter;
    };
    const Case cases[] = {
        {"the provider has nothing more", 55 * 10, [](FirmwareBench&, Updater&) {}, 11, 10, false},
        {"a write fails", 55 * 100,
         [](FirmwareBench& b, Updater& u) {
             u.onAsk = [&b](int asks) {
                 if (asks == 3) b.device->faults.failWrites = true;
             };
         },
         3, 2, true},
        {"a status frame arrives meanwhile", 55 * 100,
         [](FirmwareBench& b, Updater& u) {
             // The status frame is sent with no delay from inside the provider, so it arrives
             // before the fifth chunk can be written.
             u.onAsk = [&b, &u](int asks) {
                 if (asks == 5)
                     b.device->sendReport(commandId(FirmwareCommandId::status), byteList({u.image.index(), 2}),
                                          0ms);
             };
         },
         // The fifth chunk was taken but never sent: the status came first.
         5, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwareBench bench;
        bench.device->firmware.streaming = true;
        Updater updater{Image(TargetType::txnxp, c.imageSize, 0), bench.clock};
        c.arrange(bench, updater);
        updater.install(*bench.link);
        ASSERT_TRUE(updater.start(*bench.link));
        bench.clock.advance(1s);

        EXPECT_EQ(static_cast<int>(updater.askedAt.size()), c.asks);
        EXPECT_EQ(bench.dataFrames(), c.chunksWritten);
        EXPECT_EQ(bench.link->firmwareUpdating(), c.updatingAfter);
        EXPECT_FALSE(bench.link->firmwareUpdateHandler().streaming());
    }
}

// The status frame ends the update whether or not a callback is set. With a callback, its two
// bytes reach the callback as target and result, unchanged.
TEST(FirmwareTransfer, AStatusFrameEndsTheUpdateWithOrWithoutACallback) {
    for (const bool withCallback : {true, false}) {
        SCOPED_TRACE(withCallback ? "with a callback" : "without a callback");
        FirmwareBench bench;
        Updater updater{Image(TargetType::rxskyworks, 100, 0), bench.clock};
        bench.startStalledUpdate(updater);
        if (!withCallback) bench.link->setFirmwareStatusCallback({});

        bench.device->sendReport(commandId(FirmwareCommandId::status), byteList({3, 1}));
        bench.settle();
        EXPECT_FALSE(bench.link->firmwareUpdating());
        const Statuses expected = withCallback ? Statuses{{3, 1}} : Statuses{};
        EXPECT_EQ(updater.statuses, expected);

        // Idle again: further status frames and data requests are ignored.
        bench.device->sendReport(commandId(FirmwareCommandId::status), byteList({3, 1}));
        // A data request after the end must not lead to any data frame.
        bench.device->sendReport(commandId(FirmwareCommandId::dataRequest), byteList({3, 10}));
        bench.settle();
        EXPECT_EQ(updater.statuses.size(), withCallback ? 1u : 0u);
        EXPECT_EQ(bench.dataFrames(), 0);
    }
}

// When the device asks for another component, each ask is refused and counted as a mismatch,
// nothing is sent, and the update stays open with no status. Refusal and a changed byte both let
// all 6 frames go out (300 bytes at 55) and then end with result 2. An unanswered start never
// begins, so there are no frames and no status.
TEST(FirmwareTransfer, AMisbehavingDeviceEndsOrHoldsTheTransferAsTheUpdaterExpects) {
    struct Case {
        const char* label;
        std::function<void(FirmwareBench&, Updater&)> arrange;
        bool updatingAfter;
        Statuses statuses;
        bool mismatch;
        int frames;
    };
    const int t = enumIndex(TargetType::txskyworks);
    const Case cases[] = {
        {"it asks for another component",
         [](FirmwareBench& b, Updater&) { b.device->firmware.wrongTarget = 6; },
         true,
         {},
         true,
         0},
        {"it refuses the image",
         [](FirmwareBench& b, Updater&) { b.device->firmware.refuseImage = true; },
         false,
         {{t, 2}},
         false,
         6},
        {"a byte of the image changes on its way",
         [](FirmwareBench&, Updater& u) {
             u.onAsk = [&u](int asks) {
                 // The byte is changed on the first ask, after the digest was computed at start,
                 // so the first chunk carries data the header's digest does not match.
                 if (asks == 1) u.image.data[10] = static_cast<char>(u.image.data[10] ^ 0x01);
             };
         },
         false,
         {{t, 2}},
         false,
         6},
        {"it does not answer the start",
         [](FirmwareBench& b, Updater&) {
             b.device->faults.unanswered.insert(commandId(EnmCommand::startFirmwareUpdateRequest));
         },
         false,
         {},
         false,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwareBench bench;
        Updater updater{Image(TargetType::txskyworks, 300, 2), bench.clock};
        c.arrange(bench, updater);
        updater.install(*bench.link);
        ASSERT_TRUE(updater.start(*bench.link));
        bench.clock.advance(2s);

        EXPECT_EQ(bench.link->firmwareUpdating(), c.updatingAfter);
        EXPECT_EQ(updater.statuses, c.statuses);
        EXPECT_EQ(updater.mismatches > 0, c.mismatch);
        EXPECT_EQ(bench.dataFrames(), c.frames);
    }
}

// A request longer than one report is refused before the provider is asked. The update ends with
// kFirmwareResultRefusedRequest and a failure log line, and no frame is written, oversized or
// otherwise. 255, the largest value a length byte holds, is refused the same way.
TEST(FirmwareTransfer, ADataRequestLongerThanOneReportFailsTheTransferWithoutAFrame) {
    struct Case {
        const char* label;
        bool streaming;
        int requestLength;
    };
    const Case cases[] = {
        {"a data request one byte too long", false, TavrionDevice::kMaxFirmwareChunk + 1},
        {"a streaming request one byte too long", true, TavrionDevice::kMaxFirmwareChunk + 1},
        {"a data request for the most a length byte holds", false, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FirmwareBench bench;
        bench.device->firmware.streaming = c.streaming;
        bench.device->firmware.requestLength = c.requestLength;
        Updater updater{Image(TargetType::txnxp, 1000, 0), bench.clock};
        updater.install(*bench.link);
        ASSERT_TRUE(updater.start(*bench.link));
        bench.clock.advance(1s);

        EXPECT_TRUE(updater.askedAt.empty());
        EXPECT_EQ(updater.statuses, (Statuses{{updater.image.index(), kFirmwareResultRefusedRequest}}));
        EXPECT_FALSE(bench.link->firmwareUpdating());
        EXPECT_EQ(bench.dataFrames(), 0);
        EXPECT_FALSE(bench.anyOversizedReport());
        EXPECT_TRUE(bench.device->frameErrors().isEmpty())
            << bench.device->frameErrors().join('\n').toStdString();
        EXPECT_TRUE(bench.log.contains(QStringLiteral("the update has failed")));
    }
}

// First a valid start frame is decoded by the device, showing each header field arrives intact.
// Then each case's return value must match whether exactly one report reached the device. A full
// chunk is written, but a longer chunk, a 2-byte version, a 15-byte digest, padding of 256, a
// length of 2^32 and a negative length are all refused.
TEST(FirmwareTransfer, FramesThatDoNotFitTheirFieldsAreRefusedBeforeTheWire) {
    FirmwareBench bench;
    const QByteArray digest(16, '\x5A');
    const int hdmi = enumIndex(TargetType::txhdmi);
    // The start carries the component, the version bytes, the padding, the length big-endian and the digest.
    ASSERT_TRUE(
        bench.link->setCommandStartFirmwareUpdate(TargetType::txhdmi, "9a7", 200, 0x01020304, digest));
    bench.settle();
    ASSERT_EQ(bench.device->firmware.images.size(), 1u);
    const auto& image = bench.device->firmware.images.front();
    EXPECT_EQ(image.target, hdmi);
    EXPECT_EQ(image.versionBytes, QByteArray("9a7"));
    EXPECT_EQ(image.paddingLength, 200);
    EXPECT_EQ(image.declaredLength, 0x01020304u);
    EXPECT_EQ(image.digestField, digest);

    struct Case {
        const char* label;
        std::function<bool(TavrionDevice&)> send;
        bool written;
    };
    const QByteArray fullChunk(TavrionDevice::kMaxFirmwareChunk, 'a');
    const Case cases[] = {
        {"a chunk that fills a report",
         [&](TavrionDevice& l) { return l.setCommandSendFirmwareData(hdmi, fullChunk); }, true},
        {"a chunk one byte longer",
         [&](TavrionDevice& l) { return l.setCommandSendFirmwareData(hdmi, fullChunk + "b"); }, false},
        {"a version of two bytes",
         [&](TavrionDevice& l) {
             return l.setCommandStartFirmwareUpdate(TargetType::txnxp, "12", 0, 10, digest);
         },
         false},
        {"a digest field of fifteen bytes",
         [&](TavrionDevice& l) {
             return l.setCommandStartFirmwareUpdate(TargetType::txnxp, "123", 0, 10, digest.left(15));
         },
         false},
        {"a padding beyond one byte",
         [&](TavrionDevice& l) {
             return l.setCommandStartFirmwareUpdate(TargetType::txnxp, "123", 256, 10, digest);
         },
         false},
        {"a length beyond four bytes",
         [&](TavrionDevice& l) {
             return l.setCommandStartFirmwareUpdate(TargetType::txnxp, "123", 0, qint64(1) << 32, digest);
         },
         false},
        {"a negative length",
         [&](TavrionDevice& l) {
             return l.setCommandStartFirmwareUpdate(TargetType::txnxp, "123", 0, -1, digest);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto before = bench.device->rawReports().size();
        EXPECT_EQ(c.send(*bench.link), c.written);
        bench.settle();
        EXPECT_EQ(bench.device->rawReports().size() - before, c.written ? 1u : 0u);
    }
    // A refused frame used up no key: the device still accepts what comes next.
    EXPECT_TRUE(bench.link->setCommandSendFirmwareData(hdmi, fullChunk));
    bench.settle();
    EXPECT_EQ(bench.device->firmware.images.front().data, fullChunk + fullChunk);
    EXPECT_EQ(bench.device->firmware.images.size(), 1u);
    EXPECT_TRUE(bench.device->frameErrors().isEmpty())
        << bench.device->frameErrors().join('\n').toStdString();
}
