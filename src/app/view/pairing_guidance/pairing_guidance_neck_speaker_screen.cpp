/*
 * Builds the second phone pairing page: a heading and four numbered steps. Two steps show plain
 * pictures, and two show a lamp drawn as a lit picture stacked over a dark one.
 * readToTheEndPairingPage wraps the body in the frame, fills frame_, and returns the watch that
 * scrolledToEnd asks; its callback replaces the page with the transmitter choice. A
 * ShownPeriodicTimer calls tick every kTick, which drives both lamps from the flags blink_ and
 * lamp_.
 */
#include "view/pairing_guidance/pairing_guidance_neck_speaker_screen.h"

#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/scrolled_to_end_watch.h"
#include "view/common/motion/shown_periodic_timer.h"
#include "view/common/pictures/asset_gen_image.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/setup/add_device_flow.h"
#include "view/setup/guide_step.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const BilingualText kHeading{"Prepare the neck speaker", "ネックスピーカーの準備"};
const BilingualText kStep1{"Press and hold the power button on the neck speaker to turn it off.",
                           "ネックスピーカーの電源ボタンを長押しして電源をオフにする。"};
const BilingualText kStep2{
    "Press and hold the power button until the light flashes blue.\n(It may light up light blue during the process, "
    "but keep pressing it.)",
    "ランプが青色に点滅するまで電源ボタンを押し続ける。\n(途中で水色に点灯することがありますが、そのまま押し続けてください。)"};
const BilingualText kStep3{"Press the mute button on the neck speaker once.",
                           "ネックスピーカーのミュートボタンを1回押す。"};
const BilingualText kStep4{
    "If the lamp on the neck speaker is flashing blue twice repeatedly, press the 'Next' button below.",
    "ネックスピーカーのランプが青色の2回点滅を繰り返していたら、下記「次へ」ボタンを押す。"};
const BilingualText kNext{"Next", "次へ"};

// The two lamp pictures are not in the application's list of pictures: they exist only as the dark
// half under a lit lamp.
constexpr AssetGenImage kLedOff{"images/702_neckspeaker_led_off.png"};
constexpr AssetGenImage kCloseUpLedOff{"images/709_neckspeaker_led_off.png"};

// Every plain picture is scaled into the same 350 × 200 box as the lamp pictures.
QWidget* picture(const AssetGenImage& image) {
    return scaledImage(image, 350, 200);
}

// The dark picture with the lit lamp laid over it; the lit lamp shows only while its flag is set.
QWidget* lampPicture(const AssetGenImage& dark, const AssetGenImage& lit, QWidget** light) {
    // The box is fixed to the pictures' size, so the dark and lit images overlap exactly. The lit
    // one is created second, so it draws on top.
    auto* box = new QWidget;
    setScaledFixedSize(box, {350, 200});
    (void)scaledImage(dark, 350, 200, Qt::AlignCenter, box);
    *light = scaledImage(lit, 350, 200, Qt::AlignCenter, box);
    (*light)->setObjectName(QStringLiteral("lit"));
    (*light)->hide();
    return box;
}

}  // namespace

PairingGuidanceNeckSpeakerScreen::PairingGuidanceNeckSpeakerScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PairingGuidanceNeckSpeakerScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    // The spacing here is set unscaled, while the margins above are scaled.
    column->setSpacing(24);
    column->addWidget(guideParagraph(kHeading.text(), body));
    column->addWidget(new GuideStep(1, kStep1.text(), picture(AssetImages::a613NeckspeakerPowerKey3s), body));
    column->addWidget(new GuideStep(
        2, kStep2.text(), lampPicture(kLedOff, AssetImages::a701NeckspeakerLedBlue, &blinkLight_), body));
    column->addWidget(new GuideStep(3, kStep3.text(), picture(AssetImages::a703NeckspeakerMuteKey), body));
    column->addWidget(
        new GuideStep(4, kStep4.text(),
                      lampPicture(kCloseUpLedOff, AssetImages::a708NeckspeakerLedBlue, &lampLight_), body));

    // The 2 is this page's step in the guidance progress. frame_ is filled through the last
    // argument.
    scrolled_ = readToTheEndPairingPage(
        this, 2, body, kNext.text(),
        [this] {
            addDeviceFlow::replaceWith(this, QStringLiteral("/home/pairing_guidance/select_transmitter"));
        },
        &frame_);
    // The lamps blink only while the page shows.
    new ShownPeriodicTimer(this, kTick, [this] { tick(); });
}

// This reports whether the watch returned by readToTheEndPairingPage has seen the end of the page.
bool PairingGuidanceNeckSpeakerScreen::scrolledToEnd() const {
    return scrolled_->reached();
}

void PairingGuidanceNeckSpeakerScreen::tick() {
    // The step-2 lamp flips every tick: 200 ms lit, 200 ms dark.
    blink_ = !blink_;
    // The step-4 lamp reads the pattern, then advances with wraparound. For example, positions 0
    // to 8 give lit, dark, lit, then six dark ticks, so two 200 ms flashes and a 1.2 s rest repeat
    // every 1.8 s.
    lamp_ = kLampPattern[position_];
    position_ = (position_ + 1) % kLampPattern.size();
    // The widgets follow the flags, so blink() and lamp() always match what is drawn.
    blinkLight_->setVisible(blink_);
    lampLight_->setVisible(lamp_);
}
