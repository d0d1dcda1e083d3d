/*
 * Decides whether to show the PC speaker guidance. Unless the set is ready, the notice setting is
 * on and the global shown-flag is unset, `closed` runs at once. Otherwise the flag is set and the
 * dialog opens modally, and `closed` runs from the dialog's result callback.
 */
#include "view/setup/windows_speaker_dialog_handler.h"

#include "services/global_state_manager.h"
#include "view/app/navigator.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/my_consumer_state.h"
#include "view/setup/windows_speaker_setting_guidance_dialog.h"
#include "view_model/speaker_setting_notice_notifier.h"
#include "view_model/zeb_control_view_model.h"

void WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(QWidget* context, std::function<void()> closed) {
    const auto done = [closed](const DialogResult&) {
        if (closed) closed();
    };
    if (!isSetReady(zebControlViewModelProvider().state()) || !speakerSettingNoticeProvider().state() ||
        globalState().speakerSettingDialogShown) {
        done(std::nullopt);
        return;
    }
    // Marked before anything shows, so a record change while the guidance is up asks in vain.
    globalState().speakerSettingDialogShown = true;
    showCenteredModalDialogWithBackdrop(context, new WindowsSpeakerSettingGuidanceDialog, done);
}
