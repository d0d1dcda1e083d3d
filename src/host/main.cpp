#include "app_context.h"
#include "app_main.h"
#include "host/hidapi_hid_api.h"
#include "host/qt_http_client.h"
#include "host/qt_keychain_secure_store.h"
#include "host/qt_scheduler.h"
#include "host/qt_settings_store.h"
#include "host/qt_window_controller.h"
#include "services/logger.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    AppContext context;
    auto scheduler = std::make_shared<QtScheduler>();
    context.provide<Scheduler>(scheduler);
    context.provide<HidApi>(std::make_shared<HidapiHidApi>());
    context.provide<HttpClient>(std::make_shared<QtHttpClient>(scheduler));
    context.provide<SettingsStore>(std::make_shared<QtSettingsStore>());
    context.provide<HidApi>(std::make_shared<HidapiHidApi>());
    context.provide<SecureStore>(std::make_shared<QtKeychainSecureStore>(
        QStringLiteral("TavrionEngine"), QStringList{QStringLiteral("list")}, QtKeychainSecureStore::perUserFallbackPath()));
    QWidget window;
    context.provide<WindowController>(std::make_shared<QtWindowController>(window));
    logger().info(QStringLiteral("TAVRION Engine starting"));
    // The home page starts the device discovery once the application has started.
    runApplication();
    return QApplication::exec();
}
