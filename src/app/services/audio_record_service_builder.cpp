/*
 * Wraps a new recorder from the context's AudioRecorderFactory in a record service the caller
 * owns.
 */
#include "services/audio_record_service_builder.h"

#include "app_context.h"

std::unique_ptr<WindowsMacAudioRecordService> AudioRecordServiceBuilder::build() {
    return std::make_unique<WindowsMacAudioRecordService>(
        AppContext::current().service<AudioRecorderFactory>().create());
}
