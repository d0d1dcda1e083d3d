#pragma once

#include "services/windows_mac_audio_play_service.h"

#include <memory>

// Makes a play service around a new player of the registered platform service.
class AudioPlayServiceBuilder {
public:
    [[nodiscard]] static std::unique_ptr<WindowsMacAudioPlayService> build();
};
