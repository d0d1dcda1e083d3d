/*
 * Builds the host's top-level window with the host's fixed title and first bounds, and restores
 * and activates it on request.
 */
#include "host/host_window.h"

#include "host/window_placement.h"
#include "core/logger.h"

HostWindow::HostWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QString::fromUtf8(kHostWindowTitle));
    setGeometry(kFirstWindowBounds.x, kFirstWindowBounds.y, kFirstWindowBounds.width,
                kFirstWindowBounds.height);
}

void HostWindow::bringToFront() {
    // Only the minimised flag is cleared, so a maximised or full-screen state survives.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    logger().info(QStringLiteral("Brought the window to the front"));
}
