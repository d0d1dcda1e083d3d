#pragma once

#include "platform/mobile_bluetooth.h"

// A computer reaches its sets over USB: it reports its Bluetooth adapter on, so the phone pages never
// ask for it, has no phone settings to open, pairs nothing and knows no paired set. Every answer comes
// at once. Coming back to the foreground is the window becoming active again.
class DesktopMobileBluetooth final : public MobileBluetooth {
public:
    [[nodiscard]] bool isAdapterOn() const override { return true; }
    [[nodiscard]] bool openBluetoothSettings() override;
    [[nodiscard]] bool openAccessPermissionSettings() override;
    void startCompanionDevicePairing(std::function<void(bool paired)> done) override;
    void readPairedDevices(std::function<void(std::optional<QList<PairedBluetoothDevice>>)> done) override;
    void watchResumed(QObject* owner, std::function<void()> onResumed) override;
};
