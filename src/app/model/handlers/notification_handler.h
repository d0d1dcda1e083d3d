#pragma once

#include <QByteArray>

class TavrionDevice;

// Decodes the unsolicited frames of a transmitter (and the replies that are decoded whether awaited
// or not) and reports them to the listeners. Every transmitter link owns one.
class NotificationHandler {
public:
    explicit NotificationHandler(TavrionDevice& device) : device_(device) {}

    // The notification dispatch of one report of at least four bytes.
    void handleNotification(const QByteArray& frame);

private:
    [[maybe_unused]] TavrionDevice& device_;
};
