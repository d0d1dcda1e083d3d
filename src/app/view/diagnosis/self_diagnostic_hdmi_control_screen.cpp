/*
 * Builds the page shown when HDMI Control is off: an explanation, a switch tied to the set's CEC
 * state, and a button that closes the wizard. The switch starts from the view model's current
 * cecOnOff value and sends each toggle straight to updateCecOnOff. A connection to the view
 * model's changed signal then writes the reported value back into the switch, so the switch
 * follows the set rather than the tap. The destructor drops that connection only while the
 * application context exists.
 */
#include "view/diagnosis/self_diagnostic_hdmi_control_screen.h"

#include "core/bilingual_text.h"
#include "view/common/controls/my_switch.h"
#include "view/common/layout/screen_scaling.h"
#include "view/common/text/my_text_styles.h"
#include "view/diagnosis/self_diagnostic_wizard.h"
#include "view/frames/guidance_base_screen.h"
#include "view_model/zeb_control_view_model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const BilingualText kTitle{"Check HDMI Control Settings", "HDMI Control の設定の確認"};
const BilingualText kText{
    "HDMI Control is OFF. To use HDMI features, you need to turn HDMI Control ON. After turning it ON, power off "
    "and on all devices connected via HDMI, then run the diagnostic again.",
    "HDMI ControlがOFFになっています。HDMI機能を使うには、HDMI ControlをONにする必要があります。ONにした後、"
    "HDMIで接続しているすべての機器の電源を入れ直してから、もう一度診断を行ってください。"};
const BilingualText kHdmiControl{"HDMI Control", "HDMI Control"};
const BilingualText kReturn{"Return to diagnostic", "診断に戻る"};

}  // namespace

SelfDiagnosticHdmiControlScreen::SelfDiagnosticHdmiControlScreen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SelfDiagnosticHdmiControlScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    spaceSelfDiagnosticColumn(column, 32, 24, 32);
    column->addWidget(selfDiagnosticParagraph(kText.text(), body));
    auto* title = new QLabel(kHdmiControl.text());
    MyTextStyles::displaySettingAddDevice().applyTo(*title);
    // The switch sends the change at once; it shows what the set reports.
    hdmiControl_ = new MySwitchListTile(title, zebControlViewModelProvider().state().cecOnOff(),
                                        [](bool on) { zebControlViewModelProvider().updateCecOnOff(on, true); }, body);
    column->addWidget(hdmiControl_);

    GuidanceBaseScreen::Options options;
    options.title = kTitle.text();
    options.body = body;
    options.buttonLabel = kReturn.text();
    // The button closes the whole wizard rather than stepping back, which matches the text asking
    // for a new run after the devices are restarted.
    options.onPressed = [this] { closeWizard(this); };
    options.emphasis = true;
    frame_ = addSelfDiagnosticFrame(this, std::move(options), 6);
    // Every change of the view model's state, including the echo of this page's own toggle,
    // rewrites the switch value, so a refused change shows up as the switch falling back.
    connect(&zebControlViewModelProvider(), &StateNotifierBase::changed, this,
            [this] { hdmiControl_->setValue(zebControlViewModelProvider().state().cecOnOff()); });
}

SelfDiagnosticHdmiControlScreen::~SelfDiagnosticHdmiControlScreen() {
    // Skipped when no application context exists, so teardown after the context is gone never
    // reaches the provider.
    if (AppContext::exists()) disconnect(&zebControlViewModelProvider(), nullptr, this, nullptr);
}
