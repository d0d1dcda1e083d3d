/*
 * Checks that companion pairing hands the phone's answer to the callback. Without a
 * MobileBluetooth in the AppContext, the callback gets false at once and a failure line is logged.
 * With one, the answer waits until the recording phone replies.
 */
#include "model/managers/ble_manager.h"
#include "app_context.h"
#include "log_capture.h"
#include "model/managers/my_bluetooth_clasic_service.h"
#include "recording_mobile_bluetooth.h"

#include <gtest/gtest.h>

#include <optional>

TEST(BleManager, CompanionPairingReportsThePhonesAnswer) {
    struct Case {
        const char* name;
        bool withPhone;
        bool paired;
        bool expected;
        const char* logged;
    };
    const Case cases[] = {
        {"no phone service", false, false, false,
         "Companion device pairing failed: no native side on channel com.corvana.tavrionengine/bluetooth"},
        {"the phone pairs nothing", true, false, false,
         "Companion device pairing failed: no device was paired"},
        {"the phone pairs a set", true, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppContext context;
        LogCapture log;
        auto phone = std::make_shared<RecordingMobileBluetooth>();
        // The fake is created in every case but provided only when withPhone is set, so
        // pairingsStarted shows whether the manager reached it.
        if (c.withPhone) context.provide<MobileBluetooth>(phone);
        std::optional<bool> result;
        BleManager::instance().startCompanionDevicePairingAndroidOnly([&](bool ok) { result = ok; });
        EXPECT_EQ(phone->pairingsStarted, c.withPhone ? 1 : 0);
        if (c.withPhone) {
            EXPECT_FALSE(result.has_value()) << "the answer waits for the phone's dialog";
            phone->answerPairing(c.paired);
        }
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.expected);
        // A successful pairing logs nothing.
        EXPECT_EQ(log.lines(), c.logged ? QStringList{QString::fromUtf8(c.logged)} : QStringList{});
    }
    EXPECT_TRUE(MyBluetoothClasicService::isConnected());
}
