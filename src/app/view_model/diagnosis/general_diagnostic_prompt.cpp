/*
 * Decides whether to offer the general diagnostic banner from the selected set and the audio input
 * tracker. The no-argument form reads both singletons' current state and forwards it.
 */
#include "view_model/diagnosis/general_diagnostic_prompt.h"

#include "view_model/zeb_control_view_model.h"

bool shouldShowGeneralDiagnosticPrompt(const TavrionModel& selected, const AudioInputTrackerState& tracker) {
    // The xvq20 model returns false before its selector is examined.
    if (selected.model() == Model::xvq20) return false;
    switch (selected.selector()) {
        case Selector::hdmi:
        case Selector::tv:
        case Selector::usb:
            // For these inputs the answer rests only on the tracker's record for this set and
            // input.
            return tracker.isNone(selected.uuid(), selected.selector());
        case Selector::bluetooth:
            return false;
    }
    // Reached only for a selector value outside the listed cases.
    return false;
}

bool shouldShowGeneralDiagnosticPrompt() {
    return shouldShowGeneralDiagnosticPrompt(ZebControlViewModel::instance().state(),
                                             AudioInputTracker::instance().state());
}
