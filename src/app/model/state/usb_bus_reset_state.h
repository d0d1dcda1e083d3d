#pragma once

#include <QString>

// The transmitter that announced a USB bus reset, one record for the whole process. A reset ends
// well when that transmitter answers an initial-information request again (clearReset), or badly at
// its 15-second check (reset).
class UsbBusResetState {
public:
    UsbBusResetState() = default;
    UsbBusResetState(const UsbBusResetState&) = delete;
    UsbBusResetState& operator=(const UsbBusResetState&) = delete;

    static UsbBusResetState& instance();

    [[nodiscard]] bool isResetting() const { return isResetting_; }
    [[nodiscard]] int resetCount() const { return resetCount_; }
    [[nodiscard]] const QString& uuid() const { return uuid_; }

    // A transmitter announced a reset.
    void setReset(const QString& uuid);
    // The transmitter came back; the count stays.
    void clearReset();
    // The check gave the transmitter up; everything starts over.
    void reset();

private:
    bool isResetting_ = false;
    int resetCount_ = 0;
    QString uuid_;
};
