#pragma once

#include <functional>

class QWidget;

// Opens the PC speaker-output guidance once per run while the selected set is connected and the
// notice setting is on. `closed` (optional) runs when the guidance it opened closes, or at once when
// it opens none.
class WindowsSpeakerDialogHandler {
public:
    static void showSpeakerSettingDialogIfNeeded(QWidget* context, std::function<void()> closed = {});
};
