/*
 * Shows four numbered steps for readying the transmitter and neck speaker, ending with a
 * transmitter picture whose lamp overlay blinks. The first frame options carry a Next label and a
 * scroll-down hint but no action. When ScrolledToEndWatch reports the scroll area reached its end,
 * the frame content is set again with the same body and an action that replaces this page with the
 * pairing guide route. Accessors expose the reached state, the step texts and whether the blink
 * timer runs.
 */
#include "view/setup/bluetooth_device_in_pairing_guidance_screen.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/scrolled_to_end_watch.h"
#include "view/common/motion/shown_periodic_timer.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/common/text/my_text_styles.h"
#include "view/frames/guidance_base_screen.h"
#include "view/setup/bluetooth_pairing_flow.h"
#include "view/setup/guide_step.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

const BilingualText kPrepareTitle{"Prepare the transmitter", "送信機の準備"};
const BilingualText kPrepare{"Connect the AC adapter to the transmitter.",
                             "送信機にACアダプターを接続する。"};
const BilingualText kPowerTitle{"Turn on the neck speaker", "ネックスピーカーの電源をオン"};
const BilingualText kPower{
    "Press and hold the power button on the neck speaker to turn it on, then wait until the "
    "light on the neck speaker turns light blue.",
    "ネックスピーカーの電源ボタンを長押しして電源を入れ、ネックスピーカーのランプが水色に点灯するまで待つ。"};
const BilingualText kPairingModeTitle{"Put the transmitter into pairing mode",
                                      "送信機をペアリング状態にする"};
const BilingualText kPairingMode{
    "Press and hold the pairing button on the transmitter for 3 seconds until the light flashes blue quickly.",
    "送信機のペアリングボタンを、ランプが青色で速く点滅するまで3秒間押し続ける。"};
const BilingualText kLampTitle{"Check the transmitter light", "送信機のランプを確認"};
const BilingualText kLamp{"When you see the blue light flashing quickly, click [Next]",
                          "ランプが青色で速く点滅しているのを確認したら、[次へ]をクリックする。"};
const BilingualText kLampNote{"If the light is flashing blue slowly, please start over from step 3.",
                              "ランプが青色でゆっくり点滅している場合は、手順3からやり直してください。"};
const BilingualText kNext{"Next", "次へ"};

constexpr AssetGenImage kAcAdapter{"images/612_q50_ac_adapter.png"};
constexpr AssetGenImage kPowerKey{"images/613_neckspeaker_power_key_3s.png"};
constexpr AssetGenImage kTransmitterKey{"images/616_q50_transmitter_key_3s.png"};
constexpr AssetGenImage kTransmitter{"images/614_q50_transmitter.png"};
constexpr AssetGenImage kTransmitterLight{"images/615_q50_transmitter_led_blue.png"};

constexpr double kPictureWidth = 300;

// One step: its number and title, what to do, and a picture of it.
QWidget* step(int number, const BilingualText& title, std::initializer_list<QWidget*> parts) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    setScaledSpacing(column, 10);
    column->addWidget(new GuideStep(number, title.text(), nullptr, box));
    for (QWidget* part : parts) {
        part->setParent(box);
        column->addWidget(part);
    }
    return box;
}

}  // namespace

BluetoothDeviceInPairingGuidanceScreen::BluetoothDeviceInPairingGuidanceScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("BluetoothDeviceInPairingGuidanceScreen"));
    namespace flow = bluetoothPairingFlow;
    // The lit lamp lies exactly over the lamp of the transmitter picture, both drawn on one canvas.
    QLabel* transmitterPicture = nullptr;
    // picture hands back, through the out parameter, the label that draws the transmitter. The
    // overlay below becomes that label's child.
    QWidget* transmitter = flow::picture(kTransmitter, kPictureWidth, &transmitterPicture);
    // The overlay uses the same 300 width and centred alignment as the transmitter picture, and as
    // that label's child it moves with it.
    lampLight_ =
        scaledImage(kTransmitterLight, kPictureWidth, std::nullopt, Qt::AlignCenter, transmitterPicture);
    lampLight_->setObjectName(QStringLiteral("lampLight"));
    auto* note = flow::paragraph(kLampNote.text());
    // The hint style is applied over the paragraph's style, setting the note apart from the step
    // text.
    MyTextStyles::displayHint().applyTo(*note);

    GuidanceBaseScreen::Options options;
    // Step 4 places the note between its instruction and the transmitter picture.
    options.body = flow::column({
        step(1, kPrepareTitle, {flow::paragraph(kPrepare.text()), flow::picture(kAcAdapter, kPictureWidth)}),
        step(2, kPowerTitle, {flow::paragraph(kPower.text()), flow::picture(kPowerKey, kPictureWidth)}),
        step(3, kPairingModeTitle,
             {flow::paragraph(kPairingMode.text()), flow::picture(kTransmitterKey, kPictureWidth)}),
        step(4, kLampTitle, {flow::paragraph(kLamp.text()), note, transmitter}),
    });
    options.buttonLabel = kNext.text();
    // No onPressed is set here. The Next action is attached only by the scroll watch below.
    options.disabledHint = scrollDownHint();
    frame_ = flow::pairingFrame(1, options, this);

    // Each kLampBlink tick flips the overlay's visibility, so the lamp looks lit and unlit in
    // turn.
    blink_ =
        new ShownPeriodicTimer(this, kLampBlink, [this] { lampLight_->setHidden(!lampLight_->isHidden()); });
    QPointer<BluetoothDeviceInPairingGuidanceScreen> self(this);
    // The QPointer guards the watch callback and the button action against running after this page
    // is gone.
    scrolled_ = new ScrolledToEndWatch(this, frame_->scrollArea(), [self] {
        if (!self) return;
        // The existing body is passed back in, so the steps stay and only the button gains its
        // action.
        self->frame_->setContent(self->frame_->body(), kNext.text(), [self] {
            if (self) bluetoothPairingFlow::replaceWith(self, bluetoothPairingFlow::kPairingGuideRoute);
        });
    });
}

// Reports whether the scroll watch has seen the end of the scroll area.
bool BluetoothDeviceInPairingGuidanceScreen::scrolledToEnd() const {
    return scrolled_->reached();
}

QStringList BluetoothDeviceInPairingGuidanceScreen::steps() const {
    QStringList out;
    // Collects the text each GuideStep reports, in the order findChildren returns them.
    for (const GuideStep* step : findChildren<GuideStep*>()) out << step->text();
    return out;
}

bool BluetoothDeviceInPairingGuidanceScreen::isBlinking() const {
    return blink_->isRunning();
}
