/*
 * Runs the hidapi-backed wrapper on the real system: opening a nonexistent path yields null plus a
 * non-empty reason, and listing by the vendor id yields only that vendor's devices.
 */
#include "host/hidapi_hid_api.h"
#include "model/utils/protocol_constants.h"

#include <gtest/gtest.h>

TEST(HidapiHidApi, OpeningAMissingDeviceFailsWithTheLibrarysReason) {
    HidapiHidApi hid;
    EXPECT_EQ(hid.open(QStringLiteral("/dev/no-such-hid-device")), nullptr);
    EXPECT_FALSE(hid.lastError().isEmpty());
}

TEST(HidapiHidApi, ListingOurVendorGivesOnlyOurDevices) {
    HidapiHidApi hid;
    const auto devices = hid.enumerate(kTavrionVendorId);
    ASSERT_TRUE(devices.has_value()) << hid.lastError().toStdString();
    for (const auto& d : *devices) EXPECT_EQ(d.vendorId, kTavrionVendorId);
}
