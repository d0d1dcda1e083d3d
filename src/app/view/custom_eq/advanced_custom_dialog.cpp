#include "view/custom_eq/advanced_custom_dialog.h"

#include "core/logger.h"

void openAdvancedCustomDialog(QWidget* /*context*/) {
    // The dialog itself is not part of the application yet; its keys only leave a trace.
    logger().info(QStringLiteral("Custom registration requested; the dialog is not available yet"));
}
