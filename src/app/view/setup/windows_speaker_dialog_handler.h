#pragma once

class QWidget;

// Opens the PC speaker-output guidance once per run while the selected set is connected and the
// notice setting is on. Until the guidance is built it does nothing; every call is safe.
class WindowsSpeakerDialogHandler {
public:
    static void showSpeakerSettingDialogIfNeeded(QWidget* context);
};
