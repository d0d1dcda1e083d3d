#include "view/pairing_guidance/pairing_guidance_transmitter.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "view/common/my_text_styles.h"
#include "view/common/screen_scaling.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/pairing_guidance/pairing_wait.h"
#include "view/setup/guide_step.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const BilingualText kIntro{"Next, operate the transmitter.", "次に送信機を操作します。"};
const BilingualText kStep1{"Connect the original transmitter to the computer with a USB cable.",
                           "USBケーブルで元の送信機とパソコンを接続する。"};
const BilingualText kStep2{"Press the 'Next' button to start pairing with the neck speaker.",
                           "「次へ」ボタンでネックスピーカーとのペアリングを開始します。"};
const BilingualText kNext{"Next", "次へ"};

}  // namespace

PairingGuidanceTransmitter::PairingGuidanceTransmitter(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PairingGuidanceTransmitter"));
    wait_ = new PairingWait(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    options.body = new QWidget;
    options.buttonLabel = kNext.text();
    frame_ = pairingGuidanceFrame(4, options, this);
    layout->addWidget(frame_);
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    rebuild();
}

PairingGuidanceTransmitter::~PairingGuidanceTransmitter() {
    if (AppContext::exists()) disconnect(&zebControlViewModelProvider(), nullptr, this, nullptr);
}

void PairingGuidanceTransmitter::rebuild() {
    const TavrionModel& set = zebControlViewModelProvider().state();
    ready_ = set.transmitterConnectionState() == ZebConnectionState::ready;
    countAtBuild_ = static_cast<int>(set.numConnectedNeckSpeakers());
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, wMaxPx(16), 0, wMaxPx(24));
    column->setSpacing(24);
    column->addWidget(guideParagraph(kIntro.text(), body));
    column->addWidget(new GuideStep(1, kStep1.text(), nullptr, body));
    if (ready_) column->addWidget(new GuideStep(2, kStep2.text(), nullptr, body));
    std::function<void()> action;
    if (ready_) action = [this] { startPairing(); };
    replacePairingBody(frame_, body, kNext.text(), action);
}

void PairingGuidanceTransmitter::startPairing() {
    if (wait_->isRunning()) return;
    wait_->start(countAtBuild_);
    zebControlViewModelProvider().skyworksPairing();
}
