#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

class TavrionDevice;
class TavrionProtocolListener;

// Decodes the unsolicited frames of a transmitter (changes made on the device itself, neck speakers
// coming and going, battery, status items, a USB bus reset) and reports them to the listeners. The
// replies that are decoded whether awaited or not (receiver version, chat selector, lamp colours)
// pass through here to the response handler. Every transmitter link owns one.
class NotificationHandler {
public:
    // How long a transmitter that announced a USB bus reset has to answer again.
    static constexpr std::chrono::milliseconds kBusResetCheckDelay{15'000};

    using PerListener =
        std::function<void(TavrionProtocolListener& listener, const QString& uuid, int value)>;

    explicit NotificationHandler(TavrionDevice& device) : device_(device) {}

    // The dispatch of one report of at least four bytes by its command identifier.
    void handleNotification(const QByteArray& frame);

    void handleNotifyUsbBusReset(const QByteArray& frame);
    void handleNotifyStatus(const QByteArray& frame);
    void handleNotifyReceiverConnect(const QByteArray& frame);
    void handleNotifyBatteryLevel(const QByteArray& frame);
    void handleNotifyVolume(const QByteArray& frame);
    void handleNotifySoundMode(const QByteArray& frame);
    void handleNotifyMicMute(const QByteArray& frame);
    void handleNotifyRearSpeakerVolume(const QByteArray& frame);
    void handleNotifyChatVolume(const QByteArray& frame);
    void handleNotifyBassLevel(const QByteArray& frame);
    void handleNotifySelector(const QByteArray& frame);
    void handleNotifyVolumeBalance(const QByteArray& frame);

private:
    // Runs `afterExtract` with the value first, when given, then tells every listener.
    void _handleSimpleNotify(int value, const char* event, const PerListener& call,
                             const std::function<void(int)>& afterExtract = {});
    void _notifyListeners(const char* event, const PerListener& call, int value);
    // The link's uuid; none (logged) once the link has lost its driver: such a frame reaches no one.
    [[nodiscard]] bool linkUuid(const char* event, QString& uuid) const;

    TavrionDevice& device_;
};
