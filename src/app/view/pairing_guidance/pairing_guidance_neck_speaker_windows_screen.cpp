/*
 * Drives the computer-side step of pairing a neck speaker. The body is rebuilt whenever the
 * firmware update service's state changes and when pairing starts. rebuild reads the neck
 * speaker's connection state and pairingStarted_ to decide which steps are done, whether to offer
 * the start button or a firmware hint, and whether Next gets a callback. startPairing sends a
 * pairing request over the USB link, back sends one with 0 before popping, and next picks the
 * following page from the state seen at the last build. animateScroll glides the scroll bar toward
 * kScrollOffset on the UI scheduler, and a rangeChanged handler keeps it there when the page's
 * length changes.
 */
#include "view/pairing_guidance/pairing_guidance_neck_speaker_windows_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "model/drivers/tavrion_device.h"
#include "model/repositories/usb_hid_receiver_repository.h"
#include "view/app/navigator.h"
#include "view/common/layout/scaled_lengths.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/text/my_text_styles.h"
#include "view/common/theme/my_elevated_button_styles.h"
#include "view/common/theme/primary_colour_follower.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/pairing_guidance/pairing_guidance_progress.h"
#include "view/setup/add_device_flow.h"
#include "view/setup/guide_step.h"
#include "view/setup/setup_picture.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/my_color_primary_notifier.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const BilingualText kIntro{
    "To enjoy the same music with two neck speakers, pairing between the transmitter and neck speaker is required "
    "first.\n\nWe will guide you through the pairing procedure with the transmitter.\n\nFirst, prepare the additional "
    "neck speaker.",
    "2台のネックスピーカーで同じ音楽を楽しむには、まず送信機とネックスピーカーのペアリングが必要です。\n\n"
    "送信機とのペアリングの手順をご案内します。\n\nまず、追加するネックスピーカーをご用意ください。"};
const BilingualText kHeading{"Prepare the neck speaker", "ネックスピーカーの準備"};
const BilingualText kStep1{
    "Unplug the USB cable from the transmitter and connect the additional neck speaker to your computer.",
    "送信機からUSBケーブルを抜いて、パソコンと追加するネックスピーカーを接続する。"};
const BilingualText kStep2{"Start pairing the neck speaker with the button below.",
                           "以下のボタンで、ネックスピーカーのペアリングを開始します。"};
const BilingualText kStart{"Start pairing", "ペアリングを開始する"};
const BilingualText kFirmwareStart{
    "A new firmware is available.\nPlease prepare the XV-Q20 transmitter and neck speaker. After updating the XV-Q20 "
    "firmware, pair again with '",
    "新しいファームウェアがあります。\nXV-Q20の送信機とネックスピーカーをご用意ください。XV-Q20のファームウェアを更新した後、「"};
const BilingualText kFirmwareEnd{"'.", "」から再度ペアリングしてください。"};
const BilingualText kUpdate{"→ Update the firmware.", "→ファームウェアを更新する。"};
const BilingualText kStep3{
    "Once you confirm the lamp on the neck speaker is flashing blue, unplug the USB cable from the neck speaker and "
    "press 'Next'.",
    "ネックスピーカーのランプが青く点滅していることを確認したら、ネックスピーカーからUSBケーブルを抜いて「次へ」を押す。"};
const BilingualText kNext{"Next", "次へ"};
const QString kTransmitterRoute = QStringLiteral("/home/pairing_guidance/transmitter");
const QString kSelectTransmitterRoute = QStringLiteral("/home/pairing_guidance/select_transmitter");

const FirmwareUpdateState& firmwareState() {
    return firmwareUpdateServiceProvider().state();
}

// Without a controller record, no new firmware is reported.
bool needsNewFirmware() {
    const auto& record = firmwareState().tavrionModel;
    return record && record->isNewFirmwareAvailable();
}

// The controller's record may have been replaced by a transmitter's since the neck speaker was found;
// only the link of the neck speaker on USB may be told to enter or leave pairing mode.
std::shared_ptr<TavrionDevice> neckSpeakerLink() {
    const auto& record = firmwareState().tavrionModel;
    if (!record || !record->tavrionDevice()) return nullptr;
    const auto& receiver = UsbHidReceiverRepository::instance().device;
    // shared_ptr equality compares the held pointers, so only the very object the repository holds
    // counts as the link.
    return record->tavrionDevice() == receiver ? receiver : nullptr;
}

}  // namespace

PairingGuidanceNeckSpeakerWindowsScreen::PairingGuidanceNeckSpeakerWindowsScreen(QWidget* parent)
    : QWidget(parent), scheduler_(uiScheduler()) {
    setObjectName(QStringLiteral("PairingGuidanceNeckSpeakerWindowsScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    GuidanceBaseScreen::Options options;
    // This is an empty body. The rebuild at the end of the constructor replaces it at once.
    options.body = new QWidget;
    options.buttonLabel = kNext.text();
    options.onBack = [this] { back(); };
    frame_ = pairingGuidanceFrame(2, options, this);
    layout->addWidget(frame_);
    if (QScrollArea* scroll = frame_->scrollArea()) {
        QScrollBar* bar = scroll->verticalScrollBar();
        // The glide rests at its offset, or as near to it as the page's length allows; a page that a new
        // window size made longer or shorter goes to that place again, unless the user has scrolled since.
        connect(bar, &QScrollBar::rangeChanged, this, [this, bar] {
            // Example: with an offset of 300 on a page whose bar reaches only 200, the glide rests
            // at 200. When the range grows, the value still equals restingAt_, so the bar moves on
            // to 300. A user scroll, or a glide still running (restingAt_ of −1), leaves the bar
            // alone.
            if (restingAt_ < 0 || bar->value() != restingAt_) return;
            bar->setValue(kScrollOffset);
            restingAt_ = bar->value();
        });
    }
    // The connection is made before the first rebuild, so no change between the two is missed.
    connect(&firmwareUpdateServiceProvider(), &StateNotifierBase::changed, this, [this] { rebuild(); });
    rebuild();
}

PairingGuidanceNeckSpeakerWindowsScreen::~PairingGuidanceNeckSpeakerWindowsScreen() {
    // The provider is reached only while AppContext::exists() is true.
    if (AppContext::exists()) disconnect(&firmwareUpdateServiceProvider(), nullptr, this, nullptr);
    // The scroll timer's callback captures this, so it is cancelled here.
    if (scheduler_) cancelTimer(*scheduler_, scrollTimer_);
}

bool PairingGuidanceNeckSpeakerWindowsScreen::nextEnabled() const {
    // Next needs both a started pairing and a neck speaker that reads disconnected.
    return pairingStarted_ && firmwareState().neckspeakerConnectionState == ZebConnectionState::disconnected;
}

void PairingGuidanceNeckSpeakerWindowsScreen::rebuild() {
    // Step 1 counts as done once the neck speaker is ready on USB or pairing has started. The
    // latter keeps it done after the cable is pulled.
    const bool connected = firmwareState().neckspeakerConnectionState == ZebConnectionState::ready;
    const bool stepOneDone = connected || pairingStarted_;
    // This snapshot of the unplugged state is what next reads later, not the state at the time of
    // the press.
    unpluggedAtBuild_ = firmwareState().neckspeakerConnectionState == ZebConnectionState::disconnected;
    firmwareHint_ = false;
    // start_ stays null unless this build creates the start button.
    start_ = nullptr;

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    setScaledMargins(column, {0, 16, 0, 24});
    column->setSpacing(24);
    // The same stepOneDone flag goes to the introduction, the heading and step 1.
    column->addWidget(guideParagraph(kIntro.text(), body, stepOneDone));
    column->addWidget(guideParagraph(kHeading.text(), body, stepOneDone));
    auto* first = new GuideStep(1, kStep1.text(),
                                new SetupPictureView(SetupPicture::neckSpeakerAndUsbCable, QSize(138, 110)),
                                body, stepOneDone);
    column->addWidget(first);
    if (stepOneDone) {
        auto* second = new QWidget(body);
        auto* secondColumn = new QVBoxLayout(second);
        secondColumn->setContentsMargins(0, 0, 0, 0);
        // With new firmware pending, the start button is replaced by a firmware hint, and start_
        // stays null.
        if (!needsNewFirmware()) {
            secondColumn->addWidget(new GuideStep(2, kStep2.text(), nullptr, second, pairingStarted_));
            start_ = new QPushButton(kStart.text(), second);
            start_->setObjectName(QStringLiteral("startPairing"));
            setScaledFixedSize(start_, {300, 32});
            // Once started, the button is disabled; startPairing also ignores repeat calls.
            start_->setEnabled(!pairingStarted_);
            // Filled with the primary colour, which a colour dot changes while the page shows.
            followPrimaryColour(start_, [start = start_] {
                MyElevatedButtonStyles::positive(QColor::fromRgba(myColorPrimaryProvider().state()))
                    .applyTo(*start);
            });
            // The text of the page's other primary key.
            MyTextStyles::firmwareUpdatePositive().applyTo(*start_);
            connect(start_, &QPushButton::clicked, this, [this] { startPairing(); });
            secondColumn->addWidget(start_, 0, Qt::AlignHCenter);
        } else {
            firmwareHint_ = true;
            secondColumn->addWidget(new GuideStep(
                2, kFirmwareStart.text() + pairingGuidanceTitle() + kFirmwareEnd.text(), nullptr, second));
            secondColumn->addWidget(guideParagraph(kUpdate.text(), second, false));
        }
        column->addWidget(second);
    }
    // Step 3 appears only after the pairing request was sent.
    if (pairingStarted_) column->addWidget(new GuideStep(3, kStep3.text(), nullptr, body));

    // When Next is not enabled, an empty callback is passed, so the button has no action.
    if (nextEnabled()) {
        replacePairingBody(frame_, body, kNext.text(), [this] { next(); });
    } else {
        replacePairingBody(frame_, body, kNext.text(), {});
    }
    // Each rebuild after step 1 restarts the glide from wherever the bar now is.
    if (stepOneDone) animateScroll();
}

void PairingGuidanceNeckSpeakerWindowsScreen::startPairing() {
    if (pairingStarted_) return;
    const auto link = neckSpeakerLink();
    // Without a matching USB link, nothing is sent, pairingStarted_ stays false, and no rebuild
    // runs.
    if (!link) return;
    link->skyworksPairingRequest(3);
    pairingStarted_ = true;
    rebuild();
}

void PairingGuidanceNeckSpeakerWindowsScreen::next() {
    // This goes to the transmitter page only if the neck speaker was unplugged at the last build
    // and no firmware update is pending. Otherwise it goes to the transmitter choice.
    const bool toTransmitter = unpluggedAtBuild_ && !needsNewFirmware();
    addDeviceFlow::replaceWith(this, toTransmitter ? kTransmitterRoute : kSelectTransmitterRoute);
}

void PairingGuidanceNeckSpeakerWindowsScreen::back() {
    const bool connected = firmwareState().neckspeakerConnectionState == ZebConnectionState::ready;
    // The 0 request is sent only when the neck speaker is ready and no update is pending. The pop
    // below happens either way.
    if (connected && !needsNewFirmware()) {
        if (const auto link = neckSpeakerLink()) link->skyworksPairingRequest(0);
    }
    // Without a navigator, back does nothing more.
    if (Navigator* navigator = navigatorOf(this)) navigator->pop();
}

void PairingGuidanceNeckSpeakerWindowsScreen::animateScroll() {
    QScrollArea* scroll = frame_->scrollArea();
    if (scroll == nullptr || scheduler_ == nullptr) return;
    QPointer<QScrollBar> bar = scroll->verticalScrollBar();
    // Any earlier glide is stopped. restingAt_ of −1 makes the rangeChanged handler ignore range
    // changes until this glide ends.
    cancelTimer(*scheduler_, scrollTimer_);
    restingAt_ = -1;
    const int from = bar->value();
    const auto startedAt = scheduler_->now();
    // Every 16 ms, t is the elapsed share of kScrollTime, capped at 1, and the bar moves linearly.
    // For example, from 0 toward 300, t = 0.5 sets 150.
    scrollTimer_ = scheduler_->periodic(std::chrono::milliseconds(16), [this, bar, from, startedAt] {
        const double t =
            std::min(1.0, static_cast<double>((scheduler_->now() - startedAt).count()) / kScrollTime.count());
        if (bar) bar->setValue(from + static_cast<int>(std::lround((kScrollOffset - from) * t)));
        // The resting value is recorded only after the full time, and only if the bar still
        // exists.
        if (t >= 1.0 && bar) restingAt_ = bar->value();
        // The timer stops when the glide ends or when the bar is gone.
        if (t >= 1.0 || !bar) cancelTimer(*scheduler_, scrollTimer_);
    });
}
