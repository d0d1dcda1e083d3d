/*
 * Tests how a HID device's role, uuid and display name follow from its vendor id, product id,
 * product string and serial, and how the HID driver writes frames, reports failed writes and
 * reads, and closes its endpoint. The identity tests build HidDeviceInfo values directly through
 * hidDevice and construct drivers with no endpoint. The driver tests use a DeviceBench whose
 * emulator plugs an emulated transmitter and opens its path, so the tests can inspect raw reports,
 * injected faults, log lines and open-endpoint counts. The driver reports a lost endpoint through
 * both lost() and the handler given to setLostHandler.
 */
#include "model/drivers/zeb_hid_driver.h"
#include "device_bench.h"
#include "emulated_endpoint.h"
#include "model/utils/protocol_constants.h"

#include <gtest/gtest.h>

namespace {
// The path defaults to a fixed value because a receiver's uuid is its path, which the first test
// expects verbatim.
HidDeviceInfo hidDevice(std::uint16_t pid, const char* product, const char* serial,
                        const char* path = "/dev/hidraw7", std::uint16_t vid = kTavrionVendorId) {
    // Aggregate order is vendor id, product id, product string, serial, path.
    return {vid, pid, QString::fromUtf8(product), QString::fromUtf8(serial), QString::fromUtf8(path)};
}
constexpr auto P0 = kProductIdReceiver;
constexpr auto P1 = kProductIdFirstModel;
constexpr auto P2 = kProductIdTransmitter2;
constexpr auto P3 = kProductIdTransmitter3;
}  // namespace

TEST(DeviceIdentity, RoleUuidAndNameFollowProductIdAndString) {
    // Because the ids are consecutive, P3 + 1 in the table below is the first product id past the
    // known four.
    static_assert(P1 == P0 + 1 && P2 == P0 + 2 && P3 == P0 + 3, "four consecutive product ids");
    struct Case {
        std::uint16_t vid;
        std::uint16_t pid;
        const char* product;
        const char* serial;
        HidEndpointRole role;
        const char* uuid;
        const char* name;
    };
    const auto TX = HidEndpointRole::transmitter;
    const auto RX = HidEndpointRole::receiver;
    const auto NONE = HidEndpointRole::none;
    // For P1 the uuid is "UUID-" plus the product string, even when that string is empty or the
    // vendor id is foreign. P0 gives a receiver whose uuid is the path and whose name gets "(RX)".
    // For P2 and P3 the product string must match exactly: one string yields the serial as uuid,
    // or the product string when the serial is empty; the other gives "UUID-" on P2 but "Demo" on
    // P3. An unmatched string gives role none and uuid "Demo". Past P3 the name is "Demo" too.
    const Case cases[] = {
        {kTavrionVendorId, P1, "anything", "S1", TX, "UUID-anything", "anything"},
        {kTavrionVendorId, P1, "", "S1", TX, "UUID-", ""},
        {kTavrionVendorId, P0, "Neck", "S1", RX, "/dev/hidraw7", "Neck(RX)"},
        {kTavrionVendorId, P2, "Corvana XV-Q20S", "S1", TX, "UUID-Corvana XV-Q20S", "Corvana XV-Q20S"},
        {kTavrionVendorId, P3, "Corvana XV-Q20S", "S1", TX, "Demo", "Corvana XV-Q20S"},
        {kTavrionVendorId, P2, "Corvana XV-Q50", "SER9", TX, "SER9", "Corvana XV-Q50"},
        {kTavrionVendorId, P3, "Corvana XV-Q50", "SER9", TX, "SER9", "Corvana XV-Q50"},
        {kTavrionVendorId, P3, "Corvana XV-Q50", "", TX, "Corvana XV-Q50", "Corvana XV-Q50"},
        // Exact comparison: case and spacing count.
        {kTavrionVendorId, P2, "corvana xv-q50", "S1", NONE, "Demo", "corvana xv-q50"},
        {kTavrionVendorId, P2, "Corvana XV-Q20", "S1", NONE, "Demo", "Corvana XV-Q20"},
        {kTavrionVendorId, P3, "Corvana XV-Q50 ", "S1", NONE, "Demo", "Corvana XV-Q50 "},
        {kTavrionVendorId, P3 + 1, "Corvana XV-Q50", "S1", NONE, "Demo", "Demo"},
        {0x1234, P1, "Corvana XV-Q20", "S1", NONE, "UUID-Corvana XV-Q20", "Corvana XV-Q20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("pid %1 '%2'").arg(c.pid, 0, 16).arg(QString::fromUtf8(c.product)).toStdString());
        const HidDeviceInfo device = hidDevice(c.pid, c.product, c.serial, "/dev/hidraw7", c.vid);
        EXPECT_EQ(hidEndpointRole(device), c.role);
        EXPECT_EQ(getUuidForDevice(device), QString::fromUtf8(c.uuid));
        // No endpoint is opened, so the uuid and name come from the device info alone; the flag is
        // true only for transmitter rows.
        const ZebHidDriver driver(device, nullptr, c.role == TX);
        EXPECT_EQ(driver.getUuid(), QString::fromUtf8(c.uuid));
        EXPECT_EQ(driver.getProductName(), QString::fromUtf8(c.name));
    }
}

// With an empty serial the uuid falls back to the product string, so neither the product id nor
// the path tells the two devices apart.
TEST(DeviceIdentity, TwoSecondGenerationTransmittersWithoutSerialShareOneUuid) {
    EXPECT_EQ(getUuidForDevice(hidDevice(P2, "Corvana XV-Q50", "", "/dev/hidraw1")),
              getUuidForDevice(hidDevice(P3, "Corvana XV-Q50", "", "/dev/hidraw2")));
}

TEST(ZebHidDriver, WritesTheFrameBehindReportIdWithoutPadding) {
    DeviceBench bench;
    auto device = bench.emulator->plugTransmitter();
    ZebHidDriver driver(device->info(), bench.emulator->open(device->info().path), true);
    const QByteArray frame = QByteArray::fromHex(
        "0000020001"
        "03");
    ASSERT_TRUE(driver.send(frame));
    ASSERT_EQ(device->rawReports().size(), 1u);
    // The single raw report is 0x81 followed by the six frame bytes unchanged, seven bytes in all,
    // not padded to a report length.
    EXPECT_EQ(device->rawReports()[0], QByteArray::fromHex("81000002000103"));
}

TEST(ZebHidDriver, SendFailuresGiveFalseAndAreLogged) {
    DeviceBench bench;
    auto device = bench.emulator->plugTransmitter();
    ZebHidDriver unopened(device->info(), nullptr, true);
    // A driver built with a null endpoint fails every send.
    EXPECT_FALSE(unopened.send(QByteArray::fromHex("000002000103")));
    ZebHidDriver driver(device->info(), bench.emulator->open(device->info().path), true);
    device->faults.failWrites = true;
    EXPECT_FALSE(driver.send(QByteArray::fromHex("000002000103")));
    // The log line carries the endpoint's error text in parentheses after the fixed prefix.
    EXPECT_TRUE(bench.log.contains(QStringLiteral("send: write failed (emulated write failure)")));
    EXPECT_TRUE(device->rawReports().empty());
}

// A write that fails on a device that is still there (a busy endpoint) leaves the endpoint in use; one
// that fails because the device went away, even if it is back already, reports the endpoint lost.
TEST(ZebHidDriver, AWriteReportsTheEndpointLostOnlyWhenItsDeviceHasGone) {
    struct Case {
        const char* what;
        std::function<void(EmulatedDevice&)> arrange;
        const char* logLine;
        bool lost;
    };
    const Case cases[] = {
        {"a failed write on a present device", [](EmulatedDevice& d) { d.faults.failWrites = true; },
         "send: write failed (emulated write failure)", false},
        {"pulled and put back", [](EmulatedDevice& d) { d.replug(); },
         "send: write failed (device disconnected)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceBench bench;
        auto device = bench.emulator->plugTransmitter();
        // No reading: only the write can find the device gone.
        ZebHidDriver driver(device->info(), bench.emulator->open(device->info().path), true);
        QStringList lost;
        driver.setLostHandler([&lost](const QString& why) { lost << why; });
        // replug takes the device away and brings it back, while the driver still holds the
        // endpoint opened before the replug.
        c.arrange(*device);
        EXPECT_FALSE(driver.send(QByteArray::fromHex("000002000103")));
        // The second failing send checks that the lost handler fires at most once per driver.
        EXPECT_FALSE(driver.send(QByteArray::fromHex("000002000103")));
        EXPECT_TRUE(bench.log.contains(QLatin1String(c.logLine)));
        EXPECT_EQ(driver.lost(), c.lost);
        EXPECT_EQ(lost.size(), c.lost ? 1 : 0) << "reported once";
        EXPECT_TRUE(device->rawReports().empty()) << "nothing reached the device";
    }
}

TEST(ZebHidDriver, ReadErrorEndsTheStreamWithItsLogLine) {
    DeviceBench bench;
    auto device = bench.emulator->plugTransmitter();
    ZebHidDriver driver(device->info(), bench.emulator->open(device->info().path), true);
    int reports = 0;
    // Each report reaches the handler padded to 64 bytes, even though it is sent with a single
    // payload byte.
    driver.startSequence([&](const QByteArray& report) {
        EXPECT_EQ(report.size(), 64);
        ++reports;
    });
    device->sendReport(0x42, QByteArray(1, '\x10'));
    bench.settle();
    device->failRead(QStringLiteral("I/O error"));
    // This report comes after the read failure, so it must not reach the handler, which leaves the
    // count at one.
    device->sendReport(0x42, QByteArray(1, '\x11'));
    bench.settle();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(bench.log.lines().contains(QStringLiteral("receive: Disconnected (I/O error)")));
    EXPECT_TRUE(driver.lost()) << "nothing can be read from it any more";
}

TEST(ZebHidDriver, ReleasingTheDriverClosesItsEndpoint) {
    DeviceBench bench;
    auto device = bench.emulator->plugTransmitter();
    {
        ZebHidDriver driver(device->info(), bench.emulator->open(device->info().path), true);
        EXPECT_EQ(device->openEndpoints(), 1);
    }
    // Destroying the driver at the end of the scope closes the endpoint it was given.
    EXPECT_EQ(device->openEndpoints(), 0);
}
