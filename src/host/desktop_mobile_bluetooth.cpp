/*
 * Answers the phone Bluetooth services on a computer: both settings pages report they could not
 * open, pairing reports no pairing and the paired list comes back empty, each callback being
 * called before the method returns. Only watchResumed leaves something behind, a connection that
 * calls back whenever the application becomes active.
 */
#include "host/desktop_mobile_bluetooth.h"

#include "core/logger.h"

#include <QGuiApplication>

bool DesktopMobileBluetooth::openBluetoothSettings() {
    logger().info(QStringLiteral("Bluetooth settings: not available on this computer"));
    return false;
}

bool DesktopMobileBluetooth::openAccessPermissionSettings() {
    logger().info(QStringLiteral("Access permission settings: not available on this computer"));
    return false;
}

void DesktopMobileBluetooth::startCompanionDevicePairing(std::function<void(bool paired)> done) {
    logger().info(QStringLiteral("Companion device pairing: not available on this computer"));
    if (done) done(false);
}

void DesktopMobileBluetooth::readPairedDevices(
    std::function<void(std::optional<QList<PairedBluetoothDevice>>)> done) {
    // An empty list rather than no value at all, so a caller sees a read that succeeded and found
    // no paired set.
    if (done) done(QList<PairedBluetoothDevice>{});
}

void DesktopMobileBluetooth::watchResumed(QObject* owner, std::function<void()> onResumed) {
    // With no owner, no callback or no running GUI application, nothing is connected and the
    // callback is never called.
    if (owner == nullptr || !onResumed || qGuiApp == nullptr) return;
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, owner,
                     [onResumed = std::move(onResumed)](Qt::ApplicationState state) {
                         // Other states, such as inactive or hidden, are ignored.
                         if (state == Qt::ApplicationActive) onResumed();
                     });
}
