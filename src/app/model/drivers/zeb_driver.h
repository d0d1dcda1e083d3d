#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The transport of one endpoint: frames out, a stream of 64-byte input reports in.
class ZebDriver {
public:
    using ReportHandler = std::function<void(const QByteArray& report)>;

    explicit ZebDriver(bool isTransmitter) : isTransmitter(isTransmitter) {}
    virtual ~ZebDriver() = default;
    ZebDriver(const ZebDriver&) = delete;
    ZebDriver& operator=(const ZebDriver&) = delete;

    // False for the receiver (a neck speaker on USB).
    const bool isTransmitter;

    // Writes one request frame; false on any failure, which is logged here.
    [[nodiscard]] virtual bool send(const QByteArray& frame) = 0;
    // Calls `handler` once per input report, on the UI thread, until the endpoint's stream ends.
    virtual void startSequence(ReportHandler handler) = 0;
    // The endpoint's identity: the key of its set and the first argument of every listener call.
    [[nodiscard]] virtual QString getUuid() const = 0;
    [[nodiscard]] virtual QString getProductName() const = 0;
    // The product string the device reports; the model of a transmitter follows from it.
    [[nodiscard]] virtual QString productString() const = 0;

    // Called once, on the UI thread, when the endpoint can carry nothing more: its input stream ended
    // or a write found the device gone. The handler must not release this driver inside the call.
    using LostHandler = std::function<void(const QString& why)>;
    void setLostHandler(LostHandler handler) { onLost_ = std::move(handler); }
    [[nodiscard]] bool lost() const { return lost_; }

protected:
    void reportLost(const QString& why) {
        if (lost_) return;
        lost_ = true;
        if (onLost_) onLost_(why);
    }

private:
    LostHandler onLost_;
    bool lost_ = false;
};
