#include "view/setup/windows_speaker_dialog_handler.h"

void WindowsSpeakerDialogHandler::showSpeakerSettingDialogIfNeeded(QWidget*) {}
