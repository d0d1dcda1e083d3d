/*
 * Builds the page asking the user to allow the app to use Bluetooth: a guidance frame with one
 * paragraph and a button that opens the phone's access permission settings. Its
 * BluetoothActivationMixin, in the default pop mode, pops the page once the app resumes with the
 * adapter on.
 */
#include "view/setup/bluetooth_activate_ios2.h"

#include "core/bilingual_text.h"
#include "platform/mobile_bluetooth.h"
#include "view/frames/guidance_base_screen.h"
#include "view/setup/bluetooth_activation_mixin.h"
#include "view/setup/bluetooth_pairing_flow.h"

#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"Allow the app to use Bluetooth", "アプリにBluetoothの利用を許可する"};
const BilingualText kSettings{"Access permission settings", "アクセス許可の設定"};
const BilingualText kTextStart{"From the \"", "下の「"};
const BilingualText kTextEnd{
    "\" below, turn on the \"Allow access to TAVRION Engine: Bluetooth\" setting on your "
    "smartphone or tablet. ",
    "」から、スマートフォン・タブレットの「TAVRION Engineにアクセスを許可: Bluetooth」の設定をオンにしてください。"};

}  // namespace

BluetoothActivateiOS2::BluetoothActivateiOS2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BluetoothActivateiOS2"));
    new BluetoothActivationMixin(this);
    namespace flow = bluetoothPairingFlow;
    GuidanceBaseScreen::Options options;
    options.title = kTitle.text();
    // kSettings sits between the start and end texts, so the paragraph quotes the button's own
    // label in either language.
    QWidget* text = flow::paragraph(kTextStart.text() + kSettings.text() + kTextEnd.text());
    options.body = flow::column({text});
    options.buttonLabel = kSettings.text();
    options.onPressed = [] {
        // With no MobileBluetooth the button does nothing. The result of opening the settings is
        // ignored.
        if (MobileBluetooth* phone = mobileBluetooth()) (void)phone->openAccessPermissionSettings();
    };
    frame_ = new GuidanceBaseScreen(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
}
