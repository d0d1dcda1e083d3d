#pragma once

#include "model/managers/tavrion_protocol_listener.h"
#include "core/logger.h"

#include <exception>
#include <vector>

// The hub between the device links and the rest of the application: starts discovery and delivers
// every device event to the registered listeners, in registration order.
class TavrionManager {
public:
    // Made once per application context through instance(); not meant to be made elsewhere.
    TavrionManager() = default;
    TavrionManager(const TavrionManager&) = delete;
    TavrionManager& operator=(const TavrionManager&) = delete;

    static TavrionManager& instance();

    // Installs the connect and disconnect deliveries on discovery and starts it; a second call
    // installs them again and does not start a second poll.
    void start();
    // The same listener added twice receives every event twice.
    void addListener(TavrionProtocolListener* listener);
    // Removes the first occurrence, if any.
    void removeListener(TavrionProtocolListener* listener);
    [[nodiscard]] const std::vector<TavrionProtocolListener*>& listeners() const { return listeners_; }

    // Calls `call(listener)` on every listener, one after the other. An exception out of a listener,
    // or a change of the list during the delivery, ends it: the remaining listeners miss the event
    // and the result is false, so the caller skips the steps behind the delivery.
    template <class Call>
    [[nodiscard]] bool deliver(const char* event, Call&& call) {
        const std::vector<TavrionProtocolListener*> snapshot = listeners_;
        const auto version = version_;
        for (TavrionProtocolListener* listener : snapshot) {
            if (listChangedSince(version, event)) return false;
            if (!callGuarded(event, listener, call, QString())) return false;
        }
        return !listChangedSince(version, event);
    }

    // Like deliver(), but each listener's exception is logged with `errorPrefix` and the next listener
    // is still called.
    template <class Call>
    void deliverGuarded(const char* event, const QString& errorPrefix, Call&& call) {
        const std::vector<TavrionProtocolListener*> snapshot = listeners_;
        const auto version = version_;
        for (TavrionProtocolListener* listener : snapshot) {
            if (listChangedSince(version, event)) return;
            callGuarded(event, listener, call, errorPrefix);
        }
    }

    void notifyConnected(ZebDeviceType type, const QString& uuid);
    void notifyDisconnected(ZebDeviceType type, const QString& uuid);
    // The two events whose listeners are guarded one by one: a failing listener does not keep the
    // next one from the input selector or from the captured device log.
    void notifySelectorReceived(const QString& uuid, Selector selector);
    void notifyMemoryDiagnosticFinished(const QString& uuid, MemoryDiagnosticEndReason reason,
                                        const QByteArray& bytes);

private:
    template <class Call>
    bool callGuarded(const char* event, TavrionProtocolListener* listener, Call& call,
                     const QString& errorPrefix) {
        try {
            call(*listener);
            return true;
        } catch (const std::exception& e) {
            logFailure(event, errorPrefix, QString::fromUtf8(e.what()));
        } catch (...) {
            logFailure(event, errorPrefix, QStringLiteral("unknown error"));
        }
        return false;
    }
    static void logFailure(const char* event, const QString& errorPrefix, const QString& what);
    // Whether the list changed since `version` was taken; a change ends the delivery with a log line.
    [[nodiscard]] bool listChangedSince(unsigned long long version, const char* event) const;

    std::vector<TavrionProtocolListener*> listeners_;
    unsigned long long version_ = 0;
};

inline TavrionManager& tavrionManager() {
    return TavrionManager::instance();
}
