/*
 * Registers the "self_diagnosis_wizard" gallery sheet. It drives the HDMI self-diagnosis pages in
 * order through replace on an emulated transmitter. Between shots it changes the reported audio
 * channel, the neck speaker connection and the device log's stall point. It also sets the
 * diagnostic module's fail list and the selector or CEC state, so each page shows the form under
 * test.
 */
#include "gallery_sheet.h"

#include "emulated_device.h"
#include "view_model/diagnosis/self_diagnostic_module.h"
#include "view_model/zeb_control_view_model.h"

namespace {

using namespace std::chrono_literals;

// A log of ordinary lines, long enough for a capture to stand part-way.
QByteArray idleLog() {
    // The log has forty lines, numbered 00 to 39 with two-digit zero padding. For example, i = 7
    // gives "00:07 [SYS] idle".
    QByteArray log;
    for (int i = 0; i < 40; ++i) log += QStringLiteral("00:%1 [SYS] idle\n").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
    return log;
}

void reportChannel(GallerySheet& sheet, bool audio) {
    // The audio channel status is sent as a single byte, 1 when audio is reported and 0 when it is
    // not, and 100 ms let the app take it in.
    sheet.transmitter->sendStatus(StatusItemId::audioChannel, QByteArray(1, audio ? '\x01' : '\0'));
    sheet.app.advance(100ms);
}

// Every step of the HDMI self-diagnosis and each form of the output check, as the user meets them.
void drawSelfDiagnosisWizard(GallerySheet& sheet) {
    SelfDiagnosticModule& module = selfDiagnosticModule();
    EmulatedDevice& tx = *sheet.transmitter;
    zebControlViewModelProvider().updateSelector(Selector::hdmi, true);
    zebControlViewModelProvider().updateCecOnOff(true, true);
    sheet.app.advance(500ms);
    // The audio channel is reported as off before the intro opens, so the first intro shot shows
    // that state.
    reportChannel(sheet, false);

    sheet.app.push(QStringLiteral("/home/self_diagnostic/intro"));
    sheet.app.advance(600ms);
    sheet.save(QStringLiteral("self_diagnosis_intro"));
    reportChannel(sheet, true);
    sheet.app.advance(600ms);
    sheet.save(QStringLiteral("self_diagnosis_intro_audio"));
    // Reporting neck speakers with 0x00 gives the intro shot without one. The next call reconnects
    // them before the wizard moves on.
    tx.connectNeckspeakers(0x00);
    sheet.app.advance(600ms);
    sheet.save(QStringLiteral("self_diagnosis_intro_no_neckspeaker"));
    tx.connectNeckspeakers(0x01);
    sheet.app.advance(4s);

    sheet.app.replace(QStringLiteral("/home/self_diagnostic/confirm_settings"));
    sheet.app.advance(600ms);
    sheet.save(QStringLiteral("self_diagnosis_confirm_settings"));

    // The capture steps stand part-way: the device serves its log slowly, then holds it back.
    tx.deviceLog.bytes = idleLog();
    // The stall is counted from the replies already served, so five more replies are answered
    // before the log is held back.
    tx.deviceLog.repliesBeforeStall = tx.deviceLog.replies + 5;
    // Setting the route after capture sends the wizard to the detail route once the capture ends.
    module._routeAfterCapture = QString::fromLatin1(kSelfDiagnosticDetailRoute);
    sheet.app.replace(QStringLiteral("/home/self_diagnostic/run"));
    sheet.app.advance(1500ms);
    sheet.save(QStringLiteral("self_diagnosis_run"));

    // The restarted transmitter serves its log from the start.
    reportChannel(sheet, false);
    // Rewinding the position and re-arming the five-reply stall makes the second capture start
    // from the first log line.
    tx.deviceLog.position = 0;
    tx.deviceLog.repliesBeforeStall = tx.deviceLog.replies + 5;
    sheet.app.replace(QStringLiteral("/home/self_diagnostic/hdmi_setup"));
    // The countdown shot comes 6.5 s after the page opens, and the capture shot 9 s later, 15.5 s
    // in.
    sheet.app.advance(6500ms);
    sheet.save(QStringLiteral("self_diagnosis_hdmi_setup_countdown"));
    sheet.app.advance(9s);
    sheet.save(QStringLiteral("self_diagnosis_hdmi_setup_capture"));

    // The output check's three forms.
    module._failIdList = {SelfDiagnosticId::success};
    reportChannel(sheet, true);
    sheet.app.replace(QStringLiteral("/home/self_diagnostic/output_check"));
    sheet.app.advance(600ms);
    sheet.save(QStringLiteral("self_diagnosis_output_check_audio"));
    reportChannel(sheet, false);
    sheet.app.advance(600ms);
    sheet.save(QStringLiteral("self_diagnosis_output_check_no_audio"));
    // Adding tvTheaterMode and switching the selector to TV gives the third form, and replace
    // rebuilds the page so it reads the new list.
    module._failIdList = {SelfDiagnosticId::tvTheaterMode, SelfDiagnosticId::success};
    zebControlViewModelProvider().updateSelector(Selector::tv, true);
    sheet.app.replace(QStringLiteral("/home/self_diagnostic/output_check"));
    sheet.app.advance(600ms);
    sheet.save(QStringLiteral("self_diagnosis_output_check_tv_mode"));

    // CEC is turned off before the HDMI control page opens, so that page shows its off state.
    zebControlViewModelProvider().updateCecOnOff(false, true);
    sheet.app.replace(QStringLiteral("/home/self_diagnostic/hdmi_control"));
    sheet.app.advance(600ms);
    sheet.save(QStringLiteral("self_diagnosis_hdmi_control"));
}

// Registration runs during static initialisation, and the constant only keeps the result.
const bool selfDiagnosisWizardSheetRegistered = registerGallerySheet("self_diagnosis_wizard", drawSelfDiagnosisWizard);

}  // namespace
