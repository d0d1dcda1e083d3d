#include "model/managers/ble_manager.h"
#include "app_context.h"
#include "log_capture.h"
#include "model/managers/my_bluetooth_clasic_service.h"

#include <gtest/gtest.h>

#include <optional>

TEST(BleManager, CompanionPairingReportsTheNativeSidesAnswer) {
    struct Case {
        const char* name;
        bool withHandler;
        bool handlerResult;
        bool expected;
        const char* logged;
    };
    const Case cases[] = {
        {"desktop: no native side", false, false, false,
         "Companion device pairing failed: no native side on channel com.corvana.tavrionengine/bluetooth"},
        {"native side refuses", true, false, false, "Companion device pairing failed: refused"},
        {"native side starts it", true, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppContext context;
        LogCapture log;
        QString calledMethod;
        if (c.withHandler)
            BleManager::instance().setChannelHandler([&](const QString& method, QString& error) {
                calledMethod = method;
                error = QStringLiteral("refused");
                return c.handlerResult;
            });
        std::optional<bool> result;
        BleManager::instance().startCompanionDevicePairingAndroidOnly([&](bool ok) { result = ok; });
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.expected);
        EXPECT_EQ(calledMethod, c.withHandler ? QStringLiteral("start_companion_device_pairing") : QString());
        EXPECT_EQ(log.lines(), c.logged ? QStringList{QString::fromUtf8(c.logged)} : QStringList{});
    }
    EXPECT_TRUE(MyBluetoothClasicService::isConnected());
}
