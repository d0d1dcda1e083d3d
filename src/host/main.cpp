#include "app_context.h"
#include "host/hidapi_hid_api.h"
#include "host/qt_http_client.h"
#include "host/qt_keychain_secure_store.h"
#include "host/qt_scheduler.h"
#include "host/qt_settings_store.h"
#include "model/managers/tavrion_manager.h"
#include "services/logger.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    AppContext context;
    auto scheduler = std::make_shared<QtScheduler>();
    context.provide<Scheduler>(scheduler);
    context.provide<HidApi>(std::make_shared<HidapiHidApi>());
    context.provide<HttpClient>(std::make_shared<QtHttpClient>(scheduler));
    context.provide<SettingsStore>(std::make_shared<QtSettingsStore>());
    context.provide<SecureStore>(std::make_shared<QtKeychainSecureStore>(
        QStringLiteral("TavrionEngine"), QStringList{QStringLiteral("list")}, QtKeychainSecureStore::perUserFallbackPath()));
    logger().info(QStringLiteral("TAVRION Engine starting"));
    tavrionManager().start();
    return QApplication::exec();
}
