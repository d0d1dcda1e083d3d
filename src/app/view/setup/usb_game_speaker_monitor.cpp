#include "view/setup/usb_game_speaker_monitor.h"

std::function<void()> registerUsbGameSpeakerMonitor(QWidget*, std::function<bool()>) {
    return [] {};
}
