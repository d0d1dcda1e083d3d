/*
 * Gathers the application-state conditions for the USB audio warning into one predicate. The
 * conditions are checked in order, and the first that fails returns false. Routes are matched by
 * prefix, so every page under a guided flow counts.
 */
#include "view_model/setup/usb_game_speaker_warning_check.h"

#include "services/global_state_manager.h"
#include "view_model/audio_input_tracker.h"
#include "view_model/firmware/firmware_update_service.h"
#include "view_model/game_speaker_monitoring_notifier.h"
#include "view_model/zeb_control_view_model.h"

#include <QStringList>

namespace {

// Flows that check or set up the sound themselves; a warning over them would interrupt the user.
bool routeKeepsWarningAway(const std::optional<QString>& route) {
    // With no current route known, no flow can keep the warning away.
    if (!route) return false;
    static const QStringList prefixes{QStringLiteral("/home/self_diagnostic/"),
                                      QStringLiteral("/home/pairing_guidance/"),
                                      QStringLiteral("/home/usb_game_speaker_check/")};
    for (const QString& prefix : prefixes) {
        if (route->startsWith(prefix)) return true;
    }
    return false;
}

}  // namespace

bool isUsbGameSpeakerWarningDue() {
    // The periodic check's switch is off.
    if (!gameSpeakerMonitoringProvider().state()) return false;
    const TavrionModel& set = zebControlViewModelProvider().state();
    if (set.selector() != Selector::usb) return false;
    // Only an input the tracker reports as having nothing on it calls for the warning.
    if (!audioInputTrackerProvider().state().isNone(set.uuid(), set.selector())) return false;
    // The first model has no game endpoint to choose.
    if (set.model() == Model::xvq20) return false;
    const FirmwareUpdateState& firmware = firmwareUpdateServiceProvider().state();
    // The warning stays away unless the firmware section is on its top page and unlocked.
    if (firmware.updateScreen != FirmwareUpdateScreenType::top) return false;
    if (firmware.navigationLocked) return false;
    if (routeKeepsWarningAway(globalState().currentRouteName)) return false;
    // Once the speaker-setting dialog was shown, the warning is not raised again.
    return !globalState().speakerSettingDialogShown;
}
