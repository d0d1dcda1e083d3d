/*
 * Shows the step that announces the volume and balance reset, and on "Next" applies it. The icon
 * and paragraph are wrapped in a connectivity guard screen, which supplies the title, the button
 * and a step-1 progress header. Pressing the button sets the volume and balance through the view
 * model and records in the module where the capture should lead. It then shows the confirmation in
 * a snack bar and replaces this step with the run step.
 */
#include "view/diagnosis/self_diagnostic_confirm_settings_screen.h"

#include "core/bilingual_text.h"
#include "core/snack_bar_host.h"
#include "view/common/controls/snack_bar_host_for.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/pictures/painted_icon.h"
#include "view/diagnosis/self_diagnostic_progress.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/frames/self_diagnostic_connectivity_guard_screen.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"HDMI connection diagnostics — Confirm Setting Changes", "HDMI接続診断 — 設定変更の確認"};
const BilingualText kText{
    "To perform the diagnostic, the volume and volume balance will be reset to their initial values.\n\nThis "
    "operation sets the volume to '8' and the volume balance to center.\n\nIf there are no issues, press 'Next'.",
    "診断を行うため、音量と音量バランスを初期値に戻します。\n\nこの操作で音量は「8」、音量バランスは中央に"
    "設定されます。\n\n問題がなければ「次へ」を押してください。"};
const BilingualText kNext{"Next", "次へ"};
const BilingualText kSettingsReset{"Volume set to '8' and volume balance set to center.",
                                   "音量を「8」、音量バランスを中央に設定しました。"};

constexpr double kDiagnosticVolume = 8;
constexpr double kCentreBalance = 5;
constexpr std::chrono::seconds kMessageDuration{5};

}  // namespace

SelfDiagnosticConfirmSettingsScreen::SelfDiagnosticConfirmSettingsScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SelfDiagnosticConfirmSettingsScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    spaceSelfDiagnosticColumn(column, 32, 24, 24);
    auto* icon = new QLabel(body);
    // followScale reruns the lambda whenever the scale changes, so the icon is repainted at the
    // new size and pixel ratio.
    followScale(icon, [icon] {
        icon->setPixmap(paintedIcon(PaintedIconShape::tune, wMax(64), Qt::white, icon->devicePixelRatioF()));
    });
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    column->addWidget(selfDiagnosticParagraph(kText.text(), body));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    guard_ = new SelfDiagnosticConnectivityGuardScreen(
        {kTitle.text(), body, kNext.text(), [this] { next(); }, true, new SelfDiagnosticProgress(1)}, this);
    layout->addWidget(guard_);
}

// Order matters here. The settings and the after-capture route are in place before the run step
// replaces this page, so the capture it starts already finds them.
void SelfDiagnosticConfirmSettingsScreen::next() {
    ZebControlViewModel& vm = zebControlViewModelProvider();
    vm.updateVolume(kDiagnosticVolume, true);
    vm.updateVolumeBalance(kCentreBalance, true);
    // The capture view leaves its page for the route chosen for after the capture; this step sends
    // it to the output check.
    selfDiagnosticModule()._routeAfterCapture = QString::fromLatin1(kSelfDiagnosticOutputCheckRoute);
    // Shown directly: the self-diagnosis pages hold the view model's messages back.
    if (SnackBarHost* host = snackBarHostFor(this)) {
        // Any snack bar already on show is dismissed first, so the reset message is the one seen
        // for its full duration.
        host->hideCurrentSnackBar();
        host->showSnackBar({kSettingsReset.text(), std::nullopt}, kMessageDuration);
    }
    replaceWizardStep(this, kSelfDiagnosticRunRoute);
}
