/*
 * Runs the restart-and-capture step. When the capture view calls begin, a 15-second countdown
 * starts at once, and one second later the transmitter is rebooted if this page is still the shown
 * one. The countdown ticks every 100 ms and updates the seconds label and the progress bar. At
 * zero it switches to testing the set's readiness once a second for up to 10 seconds. A ready set
 * starts the capture; a timeout shows the aborted notice and finishes the capture with an empty
 * log and a device error. The destructor cancels all three timers.
 */
#include "view/diagnosis/self_diagnostic_hdmi_setup_screen.h"

#include "app_context.h"
#include "core/bilingual_text.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/motion/ui_scheduler.h"
#include "view/common/text/my_text_styles.h"
#include "view/diagnosis/self_diagnostic_capture_view.h"
#include "view/diagnosis/self_diagnostic_set_picture.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/firmware/firmware_update_screen_updating.h"
#include "view/frames/guidance_base_screen.h"
#include "view/frames/my_consumer_state.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/self_diagnostic_capture_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// This title has a plain hyphen where the other steps have a dash.
const BilingualText kTitle{"HDMI connection diagnostics - Diagnostic", "HDMI接続診断 - 診断"};
const BilingualText kRestarting{"Starting HDMI connection diagnostics:\nRestarting transmitter...\nPlease wait.",
                                "HDMI接続診断を開始します：\n送信機を再起動しています。。。\nしばらく お待ちください。"};
const BilingualText kCountdownLabel{"Reboot wait countdown: ", "再起動待ち カウント: "};

}  // namespace

SelfDiagnosticHdmiSetupScreen::SelfDiagnosticHdmiSetupScreen(QWidget* parent)
    : QWidget(parent), scheduler_(uiScheduler()) {
    setObjectName(QStringLiteral("SelfDiagnosticHdmiSetupScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    spaceSelfDiagnosticColumn(column, 16, 24, 16);
    column->addWidget(new SelfDiagnosticSetPicture(SelfDiagnosticSetPicture::Overlay::searching, body));
    column->addWidget(selfDiagnosticParagraph(kRestarting.text(), body));
    addSelfDiagnosticSpacing(column, 8);
    countdownBar_ = new FirmwareProgressBar(body);
    column->addWidget(countdownBar_);
    countdownLine_ = new QLabel(body);
    countdownLine_->setAlignment(Qt::AlignCenter);
    countdownLine_->setObjectName(QStringLiteral("countdown"));
    MyTextStyles::displaySettingAddDevice().applyTo(*countdownLine_);
    column->addWidget(countdownLine_);
    addSelfDiagnosticSpacing(column, 8);
    // The countdown and reboot start only when the capture view invokes this callback; until then
    // the page shows the full countdown.
    capture_ = new SelfDiagnosticCaptureView(this, [this] { begin(); }, body);
    column->addWidget(capture_);

    GuidanceBaseScreen::Options options;
    options.title = kTitle.text();
    options.body = body;
    frame_ = addSelfDiagnosticFrame(this, std::move(options), 2);
    // Paints the starting state: remaining_ equals kCountdown, so the line reads 15s and the bar 0
    // percent.
    showCountdown();
}

SelfDiagnosticHdmiSetupScreen::~SelfDiagnosticHdmiSetupScreen() {
    cancelTimers();
}

void SelfDiagnosticHdmiSetupScreen::cancelTimers() {
    // There is nothing to cancel without a scheduler, and the cancelling is also skipped once the
    // application context no longer exists.
    if (scheduler_ == nullptr || !AppContext::exists()) return;
    for (TimerId* timer : {&restart_, &countdown_, &readyPoll_}) cancelTimer(*scheduler_, *timer);
}

void SelfDiagnosticHdmiSetupScreen::begin() {
    if (scheduler_ == nullptr) return;
    // The countdown starts before the reboot is scheduled, so the reboot fires about one second
    // into the countdown.
    _startPreDownloadCountdown();
    restart_ = scheduler_->singleShot(kRestartDelay, [this] {
        restart_ = kNoTimer;
        // The reboot is sent only while this page is the shown one, so a wizard left within the
        // first second does not restart the transmitter.
        if (isShownPage(this)) zebControlViewModelProvider().rebootTransmitter();
    });
}

void SelfDiagnosticHdmiSetupScreen::_startPreDownloadCountdown() {
    // Any running countdown is cancelled first, so a second begin restarts from 15 seconds instead
    // of running two tickers at once.
    cancelTimer(*scheduler_, countdown_);
    remaining_ = kCountdown;
    showCountdown();
    countdown_ = scheduler_->periodic(kTick, [this] { tick(); });
}

void SelfDiagnosticHdmiSetupScreen::tick() {
    // A page no longer shown stops its ticker and never goes on to the readiness wait.
    if (!isShownPage(this)) {
        cancelTimer(*scheduler_, countdown_);
        return;
    }
    // The clamp keeps the value from going below zero; for example, 100 ms left minus one 100 ms
    // tick gives 0, and that ends the countdown on this tick.
    remaining_ = std::clamp(remaining_ - kTick, std::chrono::milliseconds(0), kCountdown);
    showCountdown();
    if (remaining_.count() < 1) {
        cancelTimer(*scheduler_, countdown_);
        _waitUntilDeviceConnectedAndReady();
    }
}

void SelfDiagnosticHdmiSetupScreen::showCountdown() {
    // Rounds up to whole seconds: 14 901 ms shows 15, 100 ms shows 1, and only 0 shows 0.
    const auto seconds = (remaining_.count() + 999) / 1000;
    countdownLine_->setText(kCountdownLabel.text() + QString::number(seconds) + QLatin1Char('s'));
    // The bar shows the elapsed share of the countdown: with 6 000 ms left, (15 000 − 6 000) × 100
    // / 15 000 gives 60 percent.
    countdownBar_->setPercent(static_cast<int>((kCountdown - remaining_) * 100 / kCountdown));
}

void SelfDiagnosticHdmiSetupScreen::_waitUntilDeviceConnectedAndReady() {
    // Marks when the readiness wait begins; testReady measures the 10-second bound from this
    // moment.
    readyWaitStart_ = scheduler_->now();
    testReady();
}

void SelfDiagnosticHdmiSetupScreen::testReady() {
    // The poll that led here has fired, or this is the first test, so its id is cleared before a
    // new poll may be set.
    readyPoll_ = kNoTimer;
    if (isSetReady(zebControlViewModelProvider().state())) {
        onReady(true);
    } else if (scheduler_->now() - readyWaitStart_ >= kReadyBound) {
        onReady(false);
    } else {
        readyPoll_ = scheduler_->singleShot(kReadyPoll, [this] { testReady(); });
    }
}

void SelfDiagnosticHdmiSetupScreen::onReady(bool ready) {
    // A result that arrives after the page stopped showing is dropped, so it neither starts a
    // capture nor shows the notice.
    if (!isShownPage(this)) return;
    if (ready) {
        capture_->startCapture();
        return;
    }
    // Shown directly: the self-diagnosis pages hold the view model's messages back. The evaluation then
    // judges the log of earlier captures, or ends the wizard when there is none.
    selfDiagnosticModule().showCaptureAbortedNotice(snackBarHostFor(this));
    selfDiagnosticCaptureProvider().setFinished(QByteArray(), MemoryDiagnosticEndReason::deviceError);
}
