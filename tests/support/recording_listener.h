#pragma once

#include "model/managers/tavrion_protocol_listener.h"

#include <QStringList>

#include <functional>

// A listener that writes every event it receives as one line ("onConnected transmitter UUID-x"), and
// can run an action inside a chosen event (throw, change the listener list).
class RecordingListener : public TavrionProtocolListener {
public:
    explicit RecordingListener(QString name = {}) : name_(std::move(name)) {}

    QStringList events;
    // Runs inside every event after it is recorded; may throw.
    std::function<void(const QString& event)> during;

    void onConnected(ZebDeviceType type, const QString& uuid) override {
        record(QStringLiteral("onConnected %1 %2").arg(enumName(type), uuid));
    }
    void onDisconnected(ZebDeviceType type, const QString& uuid) override {
        record(QStringLiteral("onDisconnected %1 %2").arg(enumName(type), uuid));
    }
    void onAuthenticationResponseReceived(const QString& uuid) override {
        record(QStringLiteral("onAuthenticationResponseReceived %1").arg(uuid));
    }
    void onGetNeckspeakerVersionResponseReceived(const QString& uuid, ZebDeviceType askedBy,
                                                 const QString& mcu, const QString& skyworks,
                                                 const QString& intelligo, int clientId) override {
        record(QStringLiteral("onGetNeckspeakerVersionResponseReceived %1 %2 %3 %4 %5 %6")
                   .arg(uuid, enumName(askedBy), mcu, skyworks, intelligo)
                   .arg(clientId));
    }
    void onNotifySelectorReceived(const QString& uuid, Selector selector) override {
        record(QStringLiteral("onNotifySelectorReceived %1 %2").arg(uuid, enumName(selector)));
    }
    void onMemoryDiagnosticFinished(const QString& uuid, MemoryDiagnosticEndReason,
                                    const QByteArray& bytes) override {
        record(QStringLiteral("onMemoryDiagnosticFinished %1 %2").arg(uuid).arg(bytes.size()));
    }

    [[nodiscard]] QStringList named(const QString& prefix) const {
        QStringList found;
        for (const auto& e : events)
            if (e.startsWith(prefix)) found << e;
        return found;
    }

private:
    void record(const QString& event) {
        events << (name_.isEmpty() ? event : name_ + QLatin1Char(':') + event);
        if (during) during(event);
    }

    QString name_;
};
