#include "gallery_sheet.h"

#include "emulated_device.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/setup/usb_game_speaker_check_dialog.h"
#include "view/setup/usb_game_speaker_check_screen.h"
#include "view/setup/windows_speaker_dialog_handler.h"
#include "view/setup/windows_speaker_setting_guidance_dialog.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/zeb_control_view_model.h"

#include <QPushButton>

namespace {

using namespace std::chrono_literals;

template <class Dialog>
Dialog* openDialog(GallerySheet& sheet) {
    for (auto* backdrop : sheet.app.host.findChildren<DialogBackdrop*>()) {
        if (auto* dialog = qobject_cast<Dialog*>(backdrop->dialog()); dialog && !dialog->isFinished()) return dialog;
    }
    return nullptr;
}

// The output warning and the speaker guidance over home, then the check page through its states: the
// selector step of an XV-Q50 on HDMI, a run under way, a failed and a passed run, and the guard once
// the neck speaker goes.
void drawSetupCheck(GallerySheet& sheet) {
    AppBench& app = sheet.app;
    showCenteredModalDialogWithBackdrop(app.navigator().currentPage(), new UsbGameSpeakerCheckDialog);
    sheet.saveSettled(QStringLiteral("usb_warning"));
    if (auto* warning = openDialog<UsbGameSpeakerCheckDialog>(sheet)) app.click(warning->closeButton());

    WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(app.navigator().currentPage());
    sheet.saveSettled(QStringLiteral("speaker_guidance"));
    if (auto* guidance = openDialog<WindowsSpeakerSettingGuidanceDialog>(sheet)) app.click(guidance->okButton());

    zebControlViewModelProvider().updateSelector(Selector::hdmi, true);
    app.advance(6s);
    app.push(QStringLiteral("/home/usb_game_speaker_check/top"));
    sheet.saveSettled(QStringLiteral("usb_check_selector"));
    auto* page = app.page<UsbGameSpeakerCheckScreen>();
    if (page == nullptr) {
        sheet.ok = false;
        return;
    }
    app.click(page->selectorButton());
    app.advance(6s);
    // Forget the audio the set reported at start-up, so the first run finds none.
    audioInputTrackerProvider().resetDevice(zebControlViewModelProvider().state().uuid());
    // The page grew with its main block; let the scroll range follow before the run scrolls to its end.
    settleWidgets();
    app.click(page->runButton());
    app.advance(2s);
    sheet.save(QStringLiteral("usb_check_running"));
    app.advance(3400ms);
    sheet.save(QStringLiteral("usb_check_failed"));
    settleWidgets();
    app.click(page->runButton());
    sheet.transmitter->sendStatus(StatusItemId::audioChannel, QByteArray(1, '\x01'));
    app.advance(5400ms);
    sheet.save(QStringLiteral("usb_check_passed"));
    sheet.transmitter->connectNeckspeakers(0x00);
    app.advance(1s);
    sheet.save(QStringLiteral("usb_check_guard"));
}

const bool setupCheckSheetRegistered = registerGallerySheet("setup_check", drawSetupCheck);

}  // namespace
