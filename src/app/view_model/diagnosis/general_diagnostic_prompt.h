#pragma once

#include "model/state/tavrion_model.h"
#include "view_model/audio_input_tracker.h"

// Whether the selected set's current input counts as silent and is one the help banner covers: HDMI,
// TV and USB, except on the smallest model, which never offers it.
[[nodiscard]] bool shouldShowGeneralDiagnosticPrompt(const TavrionModel& selected,
                                                     const AudioInputTrackerState& tracker);
// The same question about the selected set and the tracker as they are now. A page that asks it
// follows the changes of `ZebControlViewModel` and `AudioInputTracker`.
[[nodiscard]] bool shouldShowGeneralDiagnosticPrompt();
