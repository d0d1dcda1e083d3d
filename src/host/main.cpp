#include "app_context.h"
#include "host/host_arguments.h"
#include "host/host_window.h"
#include "host/native_plugins.h"
#include "host/qt_scheduler.h"
#include "host/single_instance.h"
#include "services/logger.h"

#include <QApplication>

#include <string>
#include <vector>

// The program the user starts: one window, the platform services, then the application.
// Exit code 0 after the window closed, 1 when another instance already runs.
int main(int argc, char** argv) {
    // The application gets the arguments as given, less the program name; Qt's own options included.
    const std::vector<std::string> arguments = CollectArguments(argc, argv);
    QApplication application(argc, argv);
    AppContext context;
    context.provide<Scheduler>(std::make_shared<QtScheduler>());

    SingleInstance instance(SingleInstance::defaultName());
    if (!instance.claim()) return 1;

    HostWindow window;
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, &HostWindow::bringToFront);
    RegisterNativePlugins(context, window);
    logger().info(QStringLiteral("TAVRION Engine starting with %1 argument(s)").arg(arguments.size()));

    // Shown once the event loop runs, so the first frame already holds the built content.
    context.service<Scheduler>().singleShot(std::chrono::milliseconds(0), [&window] { window.show(); });
    return QApplication::exec();
}
