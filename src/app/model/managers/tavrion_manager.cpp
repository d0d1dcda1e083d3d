/*
 * Connects HID discovery to the listener list and passes device events to the listeners. Connect
 * and disconnect events go through deliver(), which stops at the first listener that throws.
 * Selector and memory-diagnostic events go through deliverGuarded(), which logs a failing listener
 * and moves on to the next. addListener and removeListener each bump version_, and any delivery
 * that sees the counter move stops early.
 */
#include "model/managers/tavrion_manager.h"

#include "app_context.h"
#include "model/managers/usb_hid_manager.h"

#include <algorithm>

TavrionManager& TavrionManager::instance() {
    return AppContext::current().single<TavrionManager>();
}

// The callbacks are set before discovery starts, so devices found by the first poll are reported
// to the listeners.
void TavrionManager::start() {
    UsbHidDeviceMonitor& monitor = UsbHidManager::instance().monitor();
    monitor.setCallbacks([this](ZebDeviceType type, const QString& uuid) { notifyConnected(type, uuid); },
                         [this](ZebDeviceType type, const QString& uuid) { notifyDisconnected(type, uuid); });
    UsbHidManager::instance().start();
}

void TavrionManager::addListener(TavrionProtocolListener* listener) {
    // A null listener is dropped here, so deliveries never call through a null pointer.
    if (listener == nullptr) return;
    listeners_.push_back(listener);
    // Bumping the counter ends any delivery already running; the new listener first receives the
    // next event.
    ++version_;
}

void TavrionManager::removeListener(TavrionProtocolListener* listener) {
    const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found == listeners_.end()) return;
    listeners_.erase(found);
    ++version_;
}

void TavrionManager::notifyConnected(ZebDeviceType type, const QString& uuid) {
    (void)deliver("onConnected", [&](TavrionProtocolListener& l) { l.onConnected(type, uuid); });
}

void TavrionManager::notifyDisconnected(ZebDeviceType type, const QString& uuid) {
    (void)deliver("onDisconnected", [&](TavrionProtocolListener& l) { l.onDisconnected(type, uuid); });
}

void TavrionManager::notifySelectorReceived(const QString& uuid, Selector selector) {
    deliverGuarded("onNotifySelectorReceived", QStringLiteral("onNotifySelectorReceived callback error: "),
                   [&](TavrionProtocolListener& l) { l.onNotifySelectorReceived(uuid, selector); });
}

void TavrionManager::notifyMemoryDiagnosticFinished(const QString& uuid, MemoryDiagnosticEndReason reason,
                                                    const QByteArray& bytes) {
    deliverGuarded("onMemoryDiagnosticFinished",
                   QStringLiteral("onMemoryDiagnosticFinished callback error: "),
                   [&](TavrionProtocolListener& l) { l.onMemoryDiagnosticFinished(uuid, reason, bytes); });
}

void TavrionManager::logFailure(const char* event, const QString& errorPrefix, const QString& what) {
    // deliver() passes an empty prefix and gets the generic form. For example, event "onConnected"
    // with what "boom" logs "onConnected: a listener failed: boom".
    if (!errorPrefix.isEmpty())
        logger().error(errorPrefix + what);
    else
        logger().error(QStringLiteral("%1: a listener failed: %2").arg(QLatin1String(event), what));
}

bool TavrionManager::listChangedSince(unsigned long long version, const char* event) const {
    // Each change adds one to version_. An add followed by a remove of the same listener therefore
    // still counts as a change.
    if (version == version_) return false;
    logger().error(
        QStringLiteral("%1: the listener list changed during the delivery").arg(QLatin1String(event)));
    return true;
}
