/*
 * Ends the process through the context's registered exit service, or only logs a warning when none
 * exists.
 */
#include "platform/process_exit.h"

#include "app_context.h"
#include "core/logger.h"

void exitProcess(int code) {
    AppContext& context = AppContext::current();
    if (!context.hasService<ProcessExit>()) {
        logger().warning(QStringLiteral("No process exit: the application stays open"));
        return;
    }
    context.service<ProcessExit>().exit(code);
}
