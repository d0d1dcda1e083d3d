#include "app_context.h"
#include "host/hidapi_hid_api.h"
#include "host/qt_scheduler.h"
#include "model/managers/tavrion_manager.h"
#include "services/logger.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    AppContext context;
    context.provide<Scheduler>(std::make_shared<QtScheduler>());
    context.provide<HidApi>(std::make_shared<HidapiHidApi>());
    logger().info(QStringLiteral("TAVRION Engine starting"));
    tavrionManager().start();
    return QApplication::exec();
}
