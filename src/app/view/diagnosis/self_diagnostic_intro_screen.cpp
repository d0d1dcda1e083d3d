/*
 * Builds the first wizard step inside a connectivity guard. The step has a picture, the
 * description, a fail-id editor button when the debug display flag is set, and an audio-confirmed
 * paragraph that animates in and out. refresh runs on construction and on every view model change,
 * and decides whether audio is confirmed. next uses that flag, together with the volume settings
 * or the CEC state, to pick the following step and to set the route the module takes after the
 * capture.
 */
#include "view/diagnosis/self_diagnostic_intro_screen.h"

#include "core/bilingual_text.h"
#include "services/global_state_manager.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/motion/animated_visibility.h"
#include "view/diagnosis/fail_id_controller_dialog.h"
#include "view/diagnosis/self_diagnostic_progress.h"
#include "view/diagnosis/self_diagnostic_set_picture.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"HDMI connection diagnostics — Overview", "HDMI接続診断 — 概要"};
const BilingualText kDescription{
    "The HDMI connection diagnostic function automatically checks the connection status, settings, audio "
    "input, etc. between this unit and your TV/HDMI device, and diagnoses whether there are any "
    "problems.\n\nIf a problem is detected, please follow the instructions on the screen.",
    "HDMI接続診断機能は、本機とテレビ/HDMI機器との間の接続状態、設定、音声入力などを自動的に確認し、"
    "問題がないかを診断します。\n\n問題が見つかった場合は、画面の指示に従ってください。"};
const BilingualText kAudioConfirmed{
    "Audio input from an HDMI connected device has been confirmed.\nClick [Next] to perform a "
    "troubleshooting check.",
    "HDMI接続機器からの音声入力が確認できました。\n[次へ]で故障診断を行います。"};
const BilingualText kNext{"Next", "次へ"};

// The balance scale runs from 0 to 10: at 10 one side is silent, as at volume 0 both are.
constexpr double kBalanceFarEnd = 10;

}  // namespace

SelfDiagnosticIntroScreen::SelfDiagnosticIntroScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SelfDiagnosticIntroScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    spaceSelfDiagnosticColumn(column, 16, 24, 20);
    column->addWidget(new SelfDiagnosticSetPicture(SelfDiagnosticSetPicture::Overlay::lens, body));
    column->addWidget(selfDiagnosticParagraph(kDescription.text(), body));
    if (globalState().diagnosticDebugDisplay)
        column->addWidget(failIdEditorButton(body), 0, Qt::AlignHCenter);
    QLabel* confirmed = selfDiagnosticParagraph(kAudioConfirmed.text(), nullptr);
    confirmed->setObjectName(QStringLiteral("audioConfirmed"));
    confirmation_ = new AnimatedVisibility(false, confirmed, body);
    column->addWidget(confirmation_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    guard_ = new SelfDiagnosticConnectivityGuardScreen(
        {kTitle.text(), body, kNext.text(), [this] { next(); }, true, new SelfDiagnosticProgress(0)}, this);
    layout->addWidget(guard_);
    // Each state change re-evaluates the confirmation, so the paragraph appears as soon as audio
    // is seen on a fitting input.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this, [this] { refresh(); });
    refresh();
}

SelfDiagnosticIntroScreen::~SelfDiagnosticIntroScreen() {
    // The connection is dropped only while the application context still exists.
    if (AppContext::exists()) disconnect(&zebControlViewModelProvider(), nullptr, this, nullptr);
}

void SelfDiagnosticIntroScreen::refresh() {
    const TavrionModel& set = zebControlViewModelProvider().state();
    const bool hdmiSource = set.selector() == Selector::hdmi || set.selector() == Selector::tv;
    // Once set, the flag survives the audio falling back to unknown, but it turns false as soon as
    // the selector leaves HDMI or TV; after that, only newly seen audio sets it again.
    audioConfirmed_ = hdmiSource && (audioConfirmed_ || set.currentAudioChannel() != AudioChannel::unknown);
    confirmation_->setShown(audioConfirmed_);
}

void SelfDiagnosticIntroScreen::next() {
    const TavrionModel& set = zebControlViewModelProvider().state();
    SelfDiagnosticModule& module = selfDiagnosticModule();
    if (audioConfirmed_) {
        // With audio confirmed, the capture that follows leads to the output check.
        module._routeAfterCapture = QString::fromLatin1(kSelfDiagnosticOutputCheckRoute);
        // Volume 0 or the balance at its far end means nothing would be heard, so the settings
        // page comes first; otherwise the wizard goes straight to the run.
        const bool silentSettings = set.volume() == 0 || set.volumeBalance() == kBalanceFarEnd;
        replaceWizardStep(this,
                          silentSettings ? kSelfDiagnosticConfirmSettingsRoute : kSelfDiagnosticRunRoute);
        return;
    }
    // A wizard left during an earlier capture may still hold the output check: this run's capture goes
    // to the failure pages.
    module._routeAfterCapture = QString::fromLatin1(kSelfDiagnosticDetailRoute);
    // With CEC on the wizard goes to the restart and capture, and with CEC off to the HDMI Control
    // page.
    replaceWizardStep(this, set.cecOnOff() ? kSelfDiagnosticHdmiSetupRoute : kSelfDiagnosticHdmiControlRoute);
}
