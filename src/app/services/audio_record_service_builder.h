#pragma once

#include "services/windows_mac_audio_record_service.h"

#include <memory>

// Makes a record service around a new recorder of the registered platform service.
class AudioRecordServiceBuilder {
public:
    [[nodiscard]] static std::unique_ptr<WindowsMacAudioRecordService> build();
};
