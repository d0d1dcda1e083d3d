#pragma once

#include "app_context.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// A Bluetooth device the phone is paired with, as the phone's own settings list it.
struct PairedBluetoothDevice {
    QString name;     // empty when the phone gave none
    QString address;  // "AA:BB:CC:DD:EE:FF"
    friend bool operator==(const PairedBluetoothDevice&, const PairedBluetoothDevice&) = default;
};

// What only a phone or tablet can do for the Bluetooth pages: its adapter, its settings screens, its
// companion pairing and the list of devices paired in its settings. A computer has none of it and
// answers at once that it cannot. Every answer comes through a callback, once; a caller that cannot
// wait forever bounds its own wait.
class MobileBluetooth {
public:
    virtual ~MobileBluetooth() = default;

    // Whether the Bluetooth adapter is switched on.
    [[nodiscard]] virtual bool isAdapterOn() const = 0;
    // Opens the phone's Bluetooth settings; false when there are none to open.
    [[nodiscard]] virtual bool openBluetoothSettings() = 0;
    // Opens the phone's settings of this application's access rights; false when there are none.
    [[nodiscard]] virtual bool openAccessPermissionSettings() = 0;
    // Runs the phone's own pairing dialog for a nearby set; `done` learns whether it paired one.
    virtual void startCompanionDevicePairing(std::function<void(bool paired)> done) = 0;
    // The devices paired in the phone's settings; none when the phone could not say.
    virtual void readPairedDevices(std::function<void(std::optional<QList<PairedBluetoothDevice>>)> done) = 0;
    // Calls `onResumed` each time the application comes back to the foreground, until `owner` goes.
    virtual void watchResumed(QObject* owner, std::function<void()> onResumed) = 0;
};

// The phone's Bluetooth service of this run; none where the host registered none.
[[nodiscard]] inline MobileBluetooth* mobileBluetooth() {
    if (!AppContext::exists() || !AppContext::current().hasService<MobileBluetooth>()) return nullptr;
    return &AppContext::current().service<MobileBluetooth>();
}
