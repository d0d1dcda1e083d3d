/*
 * Builds the page for pairing by the transmitter's own button: three illustrated steps in a
 * column, framed by readToTheEndPairingPage so that "Next" starts the PairingWait only after the
 * page was read to its end. The page keeps the neck-speaker count the wait compares against. It
 * takes that count when the page is built, and again whenever the transmitter turns ready while no
 * wait runs. Speakers a newly plugged transmitter already had therefore do not count as a pairing.
 */
#include "view/pairing_guidance/pairing_guidance_transmitter_ble.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/layout/scrolled_to_end_watch.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/pairing_guidance/pairing_wait.h"
#include "view/setup/guide_step.h"
#include "view/setup/setup_picture.h"
#include "view_model/zeb_control_view_model.h"

#include <QVBoxLayout>

namespace {

const BilingualText kStep1{
    "Connect the transmitter to the computer with a USB cable. (If already connected, proceed to 2.)",
    "送信機をUSBケーブルでパソコンに接続する。(接続済であれば 2.へ)"};
const BilingualText kStep2{
    "Press and hold the transmitter pairing button for about 3 seconds until the transmitter light turns light blue.",
    "送信機のペアリングボタンを送信機のランプが水色点灯するまで約3秒間押し続ける。"};
const BilingualText kStep3{"When you see that the transmitter light is lit light blue, click 'Next'.",
                           "送信機のランプが水色点灯を確認したら「次へ」"};
const BilingualText kNext{"Next", "次へ"};

// The lamp step shows the lamp dark with the lit lamp laid over it.
QWidget* lampPicture() {
    // Both pictures share the box's fixed 350 by 200 size and are parented to it without a layout,
    // so the lit picture, made second, lies over the dark one at the same place.
    auto* box = new QWidget;
    setScaledFixedSize(box, {350, 200});
    (void)SetupPictureView::scaled(SetupPicture::transmitterLampOff, QSizeF(350, 200), box);
    (void)SetupPictureView::scaled(SetupPicture::transmitterLampOn, QSizeF(350, 200), box);
    return box;
}

}  // namespace

PairingGuidanceTransmitterBle::PairingGuidanceTransmitterBle(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PairingGuidanceTransmitterBle"));
    wait_ = new PairingWait(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    column->setSpacing(24);
    column->addWidget(new GuideStep(
        1, kStep1.text(), new SetupPictureView(SetupPicture::q20TransmitterAndCable, QSize(138, 110)), body));
    column->addWidget(new GuideStep(
        2, kStep2.text(), SetupPictureView::scaled(SetupPicture::transmitterPressButton, QSizeF(350, 200)),
        body));
    column->addWidget(new GuideStep(3, kStep3.text(), lampPicture(), body));

    // Step 4 of the progress. The lambda reads savedCount_ when "Next" runs, not now, so a count
    // taken again later by onRecordChanged is the one the wait gets.
    scrolled_ = readToTheEndPairingPage(
        this, 4, body, kNext.text(), [this] { wait_->start(savedCount_); }, &frame_);

    const TavrionModel& set = zebControlViewModelProvider().state();
    // The ready flag and the count start from the state as it is when the page is built.
    ready_ = set.transmitterConnectionState() == ZebConnectionState::ready;
    savedCount_ = static_cast<int>(set.numConnectedNeckSpeakers());
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { onRecordChanged(); });
}

PairingGuidanceTransmitterBle::~PairingGuidanceTransmitterBle() {
    // The provider is looked up only while the application context still exists, so a page
    // destroyed after the context is gone skips the disconnect.
    if (AppContext::exists()) disconnect(&zebControlViewModelProvider(), nullptr, this, nullptr);
}

bool PairingGuidanceTransmitterBle::scrolledToEnd() const {
    return scrolled_->reached();
}

void PairingGuidanceTransmitterBle::onRecordChanged() {
    // The count to beat is the one the transmitter had when it became ready: a transmitter plugged in
    // only now reports the neck speakers it already had.
    const TavrionModel& set = zebControlViewModelProvider().state();
    const bool ready = set.transmitterConnectionState() == ZebConnectionState::ready;
    // Only a change from not ready to ready retakes the count. Example: the page is built with the
    // transmitter unplugged and 0 speakers, then the transmitter is plugged in reporting 1. Ready
    // rises, savedCount_ becomes 1, and the wait needs 2. While a wait runs the count stays as it
    // is, so the number the wait was started with does not move under it.
    if (ready && !ready_ && !wait_->isRunning())
        savedCount_ = static_cast<int>(set.numConnectedNeckSpeakers());
    ready_ = ready;
}
