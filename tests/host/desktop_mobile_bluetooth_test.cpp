#include "host/desktop_mobile_bluetooth.h"

#include <gtest/gtest.h>

// The phone pages must never wait on a computer: every question is answered before the call returns.
TEST(DesktopMobileBluetooth, AnswersEveryPhoneQuestionAtOnceAsUnavailable) {
    DesktopMobileBluetooth bluetooth;
    EXPECT_TRUE(bluetooth.isAdapterOn()) << "so the home window never shows the Bluetooth activation page";
    EXPECT_FALSE(bluetooth.openBluetoothSettings());
    EXPECT_FALSE(bluetooth.openAccessPermissionSettings());

    std::optional<bool> paired;
    bluetooth.startCompanionDevicePairing([&](bool result) { paired = result; });
    EXPECT_EQ(paired, false);

    std::optional<std::optional<QList<PairedBluetoothDevice>>> devices;
    bluetooth.readPairedDevices(
        [&](std::optional<QList<PairedBluetoothDevice>> answer) { devices = answer; });
    ASSERT_TRUE(devices.has_value());
    ASSERT_TRUE(devices->has_value());
    EXPECT_TRUE((*devices)->isEmpty());
}
