/*
 * Builds the phone or tablet start page of adding a set: a picture and an introduction in the
 * pairing frame. Its button replaces this page with the ready route.
 */
#include "view/setup/bluetooth_add_device_screen.h"

#include "core/bilingual_text.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/setup/bluetooth_pairing_flow.h"

namespace {

const BilingualText kIntro{
    "Perform Bluetooth pairing to connect this smartphone/tablet to the XV-Q50 via Bluetooth and use it.",
    "このスマホ・タブレットとXV-Q50をBluetooth接続して使用できるようにするために、Bluetooth ペアリングを行います。"};
const BilingualText kPair{"Pair a new device", "新しい機器をペアリングする"};

constexpr AssetGenImage kPairingTop{"images/601_bluetooth_pairing_top.png"};

}  // namespace

BluetoothAddDeviceScreen::BluetoothAddDeviceScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BluetoothAddDeviceScreen"));
    namespace flow = bluetoothPairingFlow;
    GuidanceBaseScreen::Options options;
    options.body = flow::column({flow::picture(kPairingTop, 320), flow::paragraph(kIntro.text())});
    options.buttonLabel = kPair.text();
    options.onPressed = [this] { flow::replaceWith(this, flow::kReadyRoute); };
    // Index 0 puts this page first among the pairing frames. The other pages use 1 for the device
    // preparation steps, 3 for the companion dialog search and 4 for the result.
    frame_ = flow::pairingFrame(0, options, this);
}
