#include "view/pairing_guidance/pairing_guidance_transmitter_ble.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "view/common/screen_scaling.h"
#include "view/common/ui_scheduler.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/pairing_guidance/pairing_wait.h"
#include "view/setup/guide_step.h"
#include "view/setup/setup_picture.h"
#include "view_model/zeb_control_view_model.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const BilingualText kStep1{"Connect the transmitter to the computer with a USB cable. (If already connected, proceed to 2.)",
                           "送信機をUSBケーブルでパソコンに接続する。(接続済であれば 2.へ)"};
const BilingualText kStep2{
    "Press and hold the transmitter pairing button for about 3 seconds until the transmitter light turns light blue.",
    "送信機のペアリングボタンを送信機のランプが水色点灯するまで約3秒間押し続ける。"};
const BilingualText kStep3{"When you see that the transmitter light is lit light blue, click 'Next'.",
                           "送信機のランプが水色点灯を確認したら「次へ」"};
const BilingualText kNext{"Next", "次へ"};
const BilingualText kScrollHint{"There is more to come. Please scroll down.", "続きがあります。下までスクロールしてください。"};

// The lamp step shows the lamp dark with the lit lamp laid over it.
QWidget* lampPicture() {
    auto* box = new QWidget;
    box->setFixedSize(wMaxPx(350), wMaxPx(200));
    new SetupPictureView(SetupPicture::transmitterLampOff, box->size(), box);
    new SetupPictureView(SetupPicture::transmitterLampOn, box->size(), box);
    return box;
}

}  // namespace

PairingGuidanceTransmitterBle::PairingGuidanceTransmitterBle(QWidget* parent)
    : QWidget(parent), scheduler_(uiScheduler()) {
    setObjectName(QStringLiteral("PairingGuidanceTransmitterBle"));
    wait_ = new PairingWait(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, wMaxPx(16), 0, wMaxPx(24));
    column->setSpacing(24);
    column->addWidget(
        new GuideStep(1, kStep1.text(), new SetupPictureView(SetupPicture::q20TransmitterAndCable, QSize(138, 110)), body));
    column->addWidget(new GuideStep(
        2, kStep2.text(), new SetupPictureView(SetupPicture::transmitterPressButton, QSize(wMaxPx(350), wMaxPx(200))),
        body));
    column->addWidget(new GuideStep(3, kStep3.text(), lampPicture(), body));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.body = body;
    options.buttonLabel = kNext.text();
    options.disabledHint = kScrollHint.text();
    frame_ = pairingGuidanceFrame(4, options, this);
    layout->addWidget(frame_);

    const TavrionModel& set = zebControlViewModelProvider().state();
    ready_ = set.transmitterConnectionState() == ZebConnectionState::ready;
    savedCount_ = static_cast<int>(set.numConnectedNeckSpeakers());
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { onRecordChanged(); });
    connect(frame_->scrollArea()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { checkScrolledToEnd(); });
    connect(frame_->scrollArea()->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { checkScrolledToEnd(); });
    // A page that needs no scrolling is read once it is first shown.
    if (scheduler_) firstFrame_ = scheduler_->singleShot(std::chrono::milliseconds(0), [this] {
        firstFrame_ = kNoTimer;
        checkScrolledToEnd();
    });
}

PairingGuidanceTransmitterBle::~PairingGuidanceTransmitterBle() {
    if (AppContext::exists()) disconnect(&zebControlViewModelProvider(), nullptr, this, nullptr);
    if (scheduler_) cancelTimer(*scheduler_, firstFrame_);
}

void PairingGuidanceTransmitterBle::onRecordChanged() {
    // The count to beat is the one the transmitter had when it became ready: a transmitter plugged in
    // only now reports the neck speakers it already had.
    const TavrionModel& set = zebControlViewModelProvider().state();
    const bool ready = set.transmitterConnectionState() == ZebConnectionState::ready;
    if (ready && !ready_ && !wait_->isRunning()) savedCount_ = static_cast<int>(set.numConnectedNeckSpeakers());
    ready_ = ready;
}

void PairingGuidanceTransmitterBle::checkScrolledToEnd() {
    if (scrolledToEnd_) return;
    const QScrollBar* bar = frame_->scrollArea()->verticalScrollBar();
    if (!isVisible() || bar->value() < bar->maximum()) return;
    scrolledToEnd_ = true;
    frame_->setContent(frame_->body(), kNext.text(), [this] { wait_->start(savedCount_); });
}
