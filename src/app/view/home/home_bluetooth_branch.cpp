/*
 * Rebuilds its single page whenever the adapter or pairing-guidance state changes. It picks
 * activation while the adapter is off, add-device while guidance is asked for, and otherwise
 * nothing, and it is shown only while a page exists.
 */
#include "view/home/home_bluetooth_branch.h"

#include "view/setup/bluetooth_activation_screen.h"
#include "view/setup/bluetooth_add_device_screen.h"
#include "view_model/bluetooth_adapter_notifier.h"
#include "view_model/bluetooth_pairing_guidance_notifier.h"

#include <QVBoxLayout>

HomeBluetoothBranch::HomeBluetoothBranch(QWidget* shell) : WindowVeil(shell) {
    setObjectName(QStringLiteral("HomeBluetoothBranch"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(&bluetoothAdapterProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    connect(&bluetoothPairingGuidanceProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    refresh();
}

void HomeBluetoothBranch::refresh() {
    Kind kind = Kind::none;
    if (!bluetoothAdapterProvider().state())
        kind = Kind::activation;
    else if (bluetoothPairingGuidanceProvider().state())
        kind = Kind::addDevice;
    // An unchanged kind keeps the current page, so repeated notifications do not rebuild it.
    if (kind == kind_) return;
    kind_ = kind;
    if (page_ != nullptr) {
        page_->hide();
        // Hidden at once so it stops showing before its deferred deletion.
        page_->deleteLater();
        page_ = nullptr;
    }
    if (kind_ == Kind::activation) page_ = new BluetoothActivationScreen(this);
    if (kind_ == Kind::addDevice) page_ = new BluetoothAddDeviceScreen(this);
    if (page_ != nullptr) layout()->addWidget(page_);
    setShown(page_ != nullptr);
}
