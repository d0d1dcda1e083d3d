/*
 * Parented to the page it serves, the mixin registers a resume watcher in its constructor. On each
 * resume it stores the adapter state in the Bluetooth adapter provider, and in pop mode it pops
 * its page if the adapter is on.
 */
#include "view/setup/bluetooth_activation_mixin.h"

#include "platform/mobile_bluetooth.h"
#include "view/setup/bluetooth_pairing_flow.h"
#include "view_model/bluetooth_adapter_notifier.h"

#include <QWidget>

BluetoothActivationMixin::BluetoothActivationMixin(QWidget* page, Leave leave)
    : QObject(page), page_(page), leave_(leave) {
    // When mobileBluetooth returns null no watcher is registered, so onResumed never runs.
    if (MobileBluetooth* phone = mobileBluetooth()) phone->watchResumed(this, [this] { onResumed(); });
}

void BluetoothActivationMixin::onResumed() {
    // The user may have switched Bluetooth on in the phone's settings meanwhile.
    if (MobileBluetooth* phone = mobileBluetooth()) bluetoothAdapterProvider().setState(phone->isAdapterOn());
    // In withHomeWindow mode only the provider is updated. page_ is a QPointer, so a page already
    // destroyed is skipped.
    if (leave_ == Leave::pop && page_ && bluetoothAdapterProvider().state()) bluetoothPairingFlow::pop(page_);
}
