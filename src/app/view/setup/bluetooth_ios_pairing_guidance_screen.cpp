/*
 * Builds the pairing page that sends the user to the phone's own Bluetooth settings. The picture
 * and text are chosen by host platform, and only on iOS is a button added that opens those
 * settings. The page's frame comes from bluetoothPairingFlow::pairingFrame at step position 3.
 * Each time the app is resumed, sets paired outside the app are registered through
 * tavrionListManager, and once the list holds any set the flow ends through
 * bluetoothPairingFlow::finish.
 */
#include "view/setup/bluetooth_ios_pairing_guidance_screen.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "platform/host_platform.h"
#include "platform/mobile_bluetooth.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/setup/bluetooth_pairing_flow.h"

#include <QPointer>

namespace {

const BilingualText kOpenSettings{"Open setting screen", "設定画面を開く"};
const BilingualText kIosStart{
    "Open \"Bluetooth\" in the settings of your smartphone or tablet and select \"XV-Q50\" "
    "from the devices that can be connected. \n\nClick the \"",
    "スマートフォン・タブレットの設定で「Bluetooth」を開き、接続できる機器から「XV-Q50」を選択してください。\n\n下の「"};
const BilingualText kIosEnd{
    "\" button below to open the settings screen. \n\nOnce pairing is complete, launch the app "
    "again. ",
    "」ボタンをクリックすると、設定画面が開きます。\n\nペアリングが完了したら、アプリをもう一度起動してください。"};
const BilingualText kAndroidText{
    "Open \"Bluetooth\" in the settings of your smartphone or tablet and select \"XV-Q50\" from the list of available "
    "devices. \n\nOnce pairing is complete, launch the app again. ",
    "スマートフォン・タブレットの設定で「Bluetooth」を開き、使用できる機器の一覧から「XV-Q50」を選択してください。\n\nペアリングが完了したら、アプリをもう一度起動してください。"};

constexpr AssetGenImage kIosPicture{"images/603_bluetooth_pairing_ios.png"};
constexpr AssetGenImage kAndroidPicture{"images/604_bluetooth_pairing_android.png"};

}  // namespace

BluetoothiOSPairingGuidanceScreen::BluetoothiOSPairingGuidanceScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BluetoothiOSPairingGuidanceScreen"));
    namespace flow = bluetoothPairingFlow;
    // Every platform other than iOS gets the Android picture and text.
    const bool ios = hostPlatform() == HostPlatform::ios;
    const AssetGenImage& picture = ios ? kIosPicture : kAndroidPicture;
    picture_ = picture.path();
    // On iOS the button's own label is spliced between the two halves: start + label + end. The
    // text therefore names the button exactly as the user reads it on screen.
    text_ = ios ? kIosStart.text() + kOpenSettings.text() + kIosEnd.text() : kAndroidText.text();
    GuidanceBaseScreen::Options options;
    options.body = flow::column({flow::picture(picture, 320), flow::paragraph(text_)});
    // Only iOS fills in a button label and handler; on other platforms those options keep their
    // defaults.
    if (ios) {
        options.buttonLabel = kOpenSettings.text();
        options.onPressed = [] {
            // With no mobileBluetooth() nothing happens, and the result of openBluetoothSettings
            // is discarded.
            if (MobileBluetooth* phone = mobileBluetooth()) (void)phone->openBluetoothSettings();
        };
    }
    frame_ = flow::pairingFrame(3, options, this);
    // The resume is watched only when a mobileBluetooth() exists. This page is passed as the
    // watch's context object.
    if (MobileBluetooth* phone = mobileBluetooth()) phone->watchResumed(this, [this] { onResumed(); });
}

void BluetoothiOSPairingGuidanceScreen::onResumed() {
    // The registration answers later, so the QPointer lets the callback see whether the page was
    // destroyed in the meantime; if it was, the callback does nothing.
    QPointer<BluetoothiOSPairingGuidanceScreen> self(this);
    tavrionListManager().registerFromNativePairingInfAndConnect([self] {
        // If the list is still empty, nothing was paired, so the page stays and waits for the next
        // resume.
        if (!self || tavrionListManager().isEmpty()) return;
        bluetoothPairingFlow::finish(self);
    });
}
