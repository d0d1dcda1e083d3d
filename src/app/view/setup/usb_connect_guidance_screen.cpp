/*
 * Builds the USB-connection page of the add-device flow on GuidanceBaseScreen: step two of
 * UsbProgress, a body whose steps depend on the target model, and a Next button that goes on to
 * the speaker-setting route. Models outside the first-model family get two numbered steps, the AC
 * adapter and then the USB cable. The first-model family gets a single step naming its series. The
 * back button is hidden while the Bluetooth pairing guidance state is set.
 */
#include "view/setup/usb_connect_guidance_screen.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/frames/guidance_base_screen.h"
#include "view/setup/add_device_flow.h"
#include "view/setup/guide_step.h"
#include "view/setup/setup_picture.h"
#include "view/setup/usb_progress.h"
#include "view_model/bluetooth_pairing_guidance_notifier.h"

#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"Register device", "機器を登録する"};
const BilingualText kNext{"Next", "次へ"};
const BilingualText kAcAdapter{"Connect the AC adapter to the transmitter.", "送信機にACアダプターを接続する。"};
const BilingualText kUsb{"Connect the transmitter to this computer using the included USB cable.",
                         "付属のUSBケーブルを使用して、送信機をこのパソコンに接続する。"};
const BilingualText kFamily{"XV-Q20/Q20S series", "XV-Q20/Q20Sシリーズ"};
// The Japanese start is empty because that sentence opens with the series name; kFamily goes
// between start and end.
const BilingualText kQ20UsbStart{"Please connect the ", ""};
const BilingualText kQ20UsbEnd{
    " transmitter to this computer using the included USB cable for the transmitter (approximately 1 meter).",
    "の送信機を本パソコンに、同梱の送信機用USBケーブル(約1m)を使用して接続してください。"};

QWidget* buildBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    setScaledSpacing(column, 20);
    // These pictures take fixed design sizes and do not follow the screen scale.
    if (!addDeviceFlow::isFirstModelFamily(addDeviceFlow::targetModel())) {
        column->addWidget(new GuideStep(1, kAcAdapter.text(),
                                        new SetupPictureView(SetupPicture::q50AcAdapter, QSize(200, 100)), body));
        column->addWidget(
            new GuideStep(2, kUsb.text(), new SetupPictureView(SetupPicture::q50Usb, QSize(400, 160)), body));
    } else {
        column->addWidget(new GuideStep(1, kQ20UsbStart.text() + kFamily.text() + kQ20UsbEnd.text(),
                                        new SetupPictureView(SetupPicture::q20TransmitterAndCable, QSize(138, 110)),
                                        body));
    }
    return body;
}

}  // namespace

USBConnectGuidanceScreen::USBConnectGuidanceScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("USBConnectGuidanceScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.title = kTitle.text();
    options.header = new UsbProgress(2);
    // Nothing lies behind the guidance while the home window itself asked for it.
    options.showBackButton = !bluetoothPairingGuidanceProvider().state();
    options.body = buildBody();
    options.buttonLabel = kNext.text();
    // Moves on through addDeviceFlow::replaceWith, naming this page as the one leaving.
    options.onPressed = [this] { addDeviceFlow::replaceWith(this, addDeviceFlow::kSpeakerSettingRoute); };
    frame_ = new GuidanceBaseScreen(options, this);
    layout->addWidget(frame_);
}

// Collects each GuideStep child's text in findChildren order: two entries for the
// adapter-and-cable body, one for the first-model body.
QStringList USBConnectGuidanceScreen::steps() const {
    QStringList out;
    for (const GuideStep* step : findChildren<GuideStep*>()) out << step->text();
    return out;
}
