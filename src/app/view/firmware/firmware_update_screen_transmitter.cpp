/*
 * Builds the pages that ask the user to connect the transmitter or the neck speaker by USB before
 * its update starts. FirmwareConnectPage lays out the instruction text, a picture of the part, a
 * status card, Cancel and Update Start. The two subclasses supply only the page kind, the part and
 * an instruction function, which is called again on every refresh. Each refresh reads the watched
 * part's connection state: it enables Update Start only while that state is ready, and flips the
 * card whenever readiness changes. The card animates through a FrameAnimationController driven by
 * the UI scheduler; without a scheduler it changes side at once.
 */
#include "view/firmware/firmware_update_screen_transmitter.h"

#include "core/bilingual_text.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/frame_animation_controller.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/text/my_text_styles.h"
#include "view/firmware/firmware_pictures.h"
#include "view/firmware/firmware_update_container.h"
#include "view_model/color_roles.h"
#include "view_model/firmware/firmware_update_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr BilingualText kCancel{"Cancel", "キャンセル"};
constexpr BilingualText kUpdateStart{"Update Start", "更新開始"};
constexpr BilingualText kTransmitterQ50{
    "Please connect the AC adapter to the %1 transmitter and connect it to your computer using the USB cable for "
    "the transmitter (approximately 1m) included in the package.",
    "%1の送信機にACアダプターを接続し、同梱の送信機用USBケーブル（約1m）でコンピューターに接続してください。"};
constexpr BilingualText kTransmitter{
    "Please connect the %1 transmitter to this computer using the included USB cable for the transmitter "
    "(approximately 1 meter).",
    "%1の送信機を、同梱の送信機用USBケーブル（約1m）でこのコンピューターに接続してください。"};
constexpr BilingualText kNeckspeaker{
    "Please connect the wireless neck speaker to this computer using the included USB cable for the transmitter "
    "(approximately 1 meter).",
    "ワイヤレスネックスピーカーを、同梱の送信機用USBケーブル（約1m）でこのコンピューターに接続してください。"};

}  // namespace

FirmwareStatusCard::FirmwareStatusCard(bool detected, QWidget* parent)
    : QWidget(parent), detected_(detected) {
    // Fixed square size; transparent to mouse events, so presses pass through to the widgets
    // beneath.
    setFixedSize(wMaxPx(44), wMaxPx(44));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The animation exists only when a UI scheduler is available; otherwise animation_ stays null
    // and progress_ keeps its initial 1.0.
    if (Scheduler* clock = uiScheduler()) {
        animation_ = std::make_unique<FrameAnimationController>(*clock);
        animation_->setDuration(kTurn);
        // Each animation frame stores the turn's progress, from 0 to 1, and repaints.
        animation_->onValue = [this](double value) {
            progress_ = value;
            update();
        };
    }
}

FirmwareStatusCard::~FirmwareStatusCard() = default;

QSize FirmwareStatusCard::sizeHint() const {
    return {wMaxPx(44), wMaxPx(44)};
}

// The side is flipped and the turn counted before animating, so showsDetected() and turns() report
// the new state at once; reset and forward restart the turn from the beginning even if a turn is
// still running.
void FirmwareStatusCard::turnOver() {
    detected_ = !detected_;
    ++turns_;
    if (!animation_) return;
    animation_->reset();
    animation_->forward();
}

void FirmwareStatusCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The first half of a turn shows the old side narrowing, the second the new side widening.
    const bool firstHalf = progress_ < 0.5;
    // Before halfway the side drawn is the one just left, which is the opposite of detected_.
    const bool side = firstHalf ? !detected_ : detected_;
    // Example: progress 0 gives width 1, 0.25 gives about 0.71, 0.5 gives 0 (the edge-on moment),
    // 0.75 gives about 0.71 of the new side, and 1 gives full width.
    const double scale = std::abs(std::cos(progress_ * M_PI));
    // The horizontal scale is applied around the card's vertical centre line, so the card narrows
    // toward its middle and not toward its left edge.
    painter.translate(width() / 2.0, 0);
    // The scale is kept above zero, so halfway through the card is drawn as a thin sliver rather
    // than with a zero scale.
    painter.scale(std::max(scale, 0.01), 1.0);
    painter.translate(-width() / 2.0, 0);
    paintStatusSide(painter, QRectF(rect()), side, QColor::fromRgba(myColorPrimary()));
}

FirmwareConnectPage::FirmwareConnectPage(FirmwareUpdateScreenType kind, ZebDeviceType part,
                                         std::function<QString()> instruction, QWidget* parent)
    : FirmwarePage(kind, parent), part_(part), instruction_(std::move(instruction)) {
    const auto& state = firmwareUpdateServiceProvider().state();
    QWidget* body = nullptr;
    auto* column = firmwareBodyColumn(body, -1);
    text_ = new QLabel;
    text_->setWordWrap(true);
    MyTextStyles::baseTextStyle().applyTo(*text_);
    column->addWidget(text_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // The transmitter picture has its own variant for the model the service reports as XVQ50; the
    // neck speaker has one picture.
    const bool q50 = part == ZebDeviceType::transmitter && firmwareUpdateServiceProvider().isXVQ50();
    row->addWidget(
        new FirmwarePicture(part == ZebDeviceType::transmitter
                                ? (q50 ? FirmwarePicture::transmitterQ50 : FirmwarePicture::transmitter)
                                : FirmwarePicture::neckspeaker));
    row->addSpacing(20);
    // Seeded from the state at construction, so the first refresh does not flip a card that
    // already shows the right side.
    wasReady_ = watched(state) == ZebConnectionState::ready;
    card_ = new FirmwareStatusCard(*wasReady_);
    row->addWidget(card_);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);

    cancel_ = firmwareSecondaryButton(
        kCancel.text(), [] { firmwareUpdateServiceProvider().setScreen(FirmwareUpdateScreenType::top); });
    start_ = firmwarePrimaryButton(
        kUpdateStart.text(), [part] { (void)firmwareUpdateServiceProvider().onPressedUpdateStart(part); });
    // In a box of its own so that the slot keeps its width while Cancel is hidden; as high as the
    // button beside it.
    cancel_->setFixedHeight(firmwareSlotHeight());
    // Cancel sits in its own box so that its slot keeps its width when Cancel is hidden.
    auto* left = new QWidget;
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(cancel_);
    setPrimaryKey(start_);
    setContent(body, left, start_);
}

// Reads the connection state of the part this page watches, so both pages share one refresh.
ZebConnectionState FirmwareConnectPage::watched(const FirmwareUpdateState& state) const {
    return part_ == ZebDeviceType::transmitter ? state.transmitterConnectionState
                                               : state.neckspeakerConnectionState;
}

void FirmwareConnectPage::refresh(const FirmwareUpdateState& state) {
    // The instruction is rebuilt on every refresh, so it follows the current model and language.
    text_->setText(instruction_());
    const bool ready = watched(state) == ZebConnectionState::ready;
    // The card flips only on a change. For example, not ready then ready gives one turn, and a
    // second ready notice gives none.
    if (wasReady_ && *wasReady_ != ready) card_->turnOver();
    wasReady_ = ready;
    // Update Start works only while the watched part is ready.
    start_->setEnabled(ready);
    // A user who came from the transmitter's update cannot go back from the neck speaker's.
    cancel_->setVisible(part_ == ZebDeviceType::transmitter || !state.includeTransmitter);
}

FirmwareUpdateScreenTransmitter::FirmwareUpdateScreenTransmitter(QWidget* parent)
    : FirmwareConnectPage(
          FirmwareUpdateScreenType::transmitter, ZebDeviceType::transmitter,
          [] {
              // Takes the adapter wording for the XVQ50 model and the plain wording otherwise,
              // then puts the target model's name in place of %1.
              auto& controller = firmwareUpdateServiceProvider();
              return (controller.isXVQ50() ? kTransmitterQ50 : kTransmitter)
                  .text()
                  .arg(controller.targetModelName());
          },
          parent) {}

FirmwareUpdateScreenNeckspeaker::FirmwareUpdateScreenNeckspeaker(QWidget* parent)
    : FirmwareConnectPage(
          FirmwareUpdateScreenType::neckspeaker, ZebDeviceType::neckspeaker,
          [] { return kNeckspeaker.text(); }, parent) {}
