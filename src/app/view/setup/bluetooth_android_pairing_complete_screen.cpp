/*
 * Shows how pairing through the phone's dialog ended, in pairing frame 4. On success it shows a
 * picture and the completion text; on failure it shows only the failure text. Its button starts
 * registering and connecting sets from the native pairing info, then finishes the flow.
 */
#include "view/setup/bluetooth_android_pairing_complete_screen.h"

#include "core/bilingual_text.h"
#include "model/managers/tavrion_list_manager.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/setup/bluetooth_pairing_flow.h"

namespace {

const BilingualText kComplete{
    "Pairing is complete.\n\n(Note: This pairing function is not supported yet at this "
    "time, so please manually configure Bluetooth settings.)",
    "ペアリングが完了しました。"};
const BilingualText kFailed{"Pairing failed.\nPlease try again from the beginning.",
                            "ペアリングに失敗しました。\nはじめからやり直してください。"};
const BilingualText kBack{"Back to setting screen", "設定画面に戻る"};

constexpr AssetGenImage kCompletePicture{"images/605_bluetooth_pairing_complete.png"};

}  // namespace

BluetoothAndroidPairingCompleteScreen::BluetoothAndroidPairingCompleteScreen(bool result, QWidget* parent)
    : QWidget(parent), result_(result), text_(result ? kComplete.text() : kFailed.text()) {
    setObjectName(QStringLiteral("BluetoothAndroidPairingCompleteScreen"));
    namespace flow = bluetoothPairingFlow;
    QList<QWidget*> parts;
    // The picture is added only on success, so a failed result shows the paragraph alone.
    if (result_) parts << flow::picture(kCompletePicture, 320);
    parts << flow::paragraph(text_);
    GuidanceBaseScreen::Options options;
    options.body = flow::column(parts);
    options.buttonLabel = kBack.text();
    options.onPressed = [this] {
        // Registration is started before finish and is not waited for.
        tavrionListManager().registerFromNativePairingInfAndConnect();
        flow::finish(this);
    };
    frame_ = flow::pairingFrame(4, options, this);
}
